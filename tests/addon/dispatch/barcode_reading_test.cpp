#include "tests/addon/dispatch/dispatch_office.h"

namespace velonte {
namespace {

using testing::ElementsAre;

class BarcodeReading : public DispatchOffice {};

TEST_F(BarcodeReading, ScanningAWaybillTwiceAddsItOnce) {
    clerk.New();
    Scan("0200512");
    Scan("0200512");
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("già stata inserita in questa distinta")));
    EXPECT_EQ(clerk.RowCount(Rows), 1);
}

}  // namespace
}  // namespace velonte
