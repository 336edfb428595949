#pragma once

namespace velonte {

// What an amount control needs to know of a currency.
class AmountFormat {
public:
    virtual ~AmountFormat() = default;
    virtual int Decimals() const = 0;
};

}  // namespace velonte
