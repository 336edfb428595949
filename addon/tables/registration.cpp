/*
 * Declares the module and its tables to the host's database catalogue, then the sources of its
 * sample rows. SchemaOf turns a record type into its schema, so the columns, links and indexes
 * come from that type's Describe, and this file adds the GUIDs. A new table needs its own line
 * here besides its record type.
 */
#include "addon/tables/registration.h"

#include "addon/tables/charge.h"
#include "addon/tables/contract.h"
#include "addon/tables/contract_band.h"
#include "addon/tables/contract_charge.h"
#include "addon/tables/dispatch_list.h"
#include "addon/tables/dispatch_row.h"
#include "addon/tables/driver.h"
#include "addon/tables/freight_term.h"
#include "addon/tables/identity.h"
#include "addon/tables/line.h"
#include "addon/tables/numbering.h"
#include "addon/tables/settings.h"
#include "addon/tables/town.h"
#include "addon/tables/vehicle.h"
#include "addon/tables/vehicle_note.h"
#include "addon/tables/waybill.h"
#include "addon/tables/waybill_charge.h"
#include "addon/tables/waybill_international.h"
#include "addon/tables/waybill_parcel.h"
#include "addon/tables/zone.h"

namespace velonte {

void RegisterOrbTables(DatabaseCatalog& catalog) {
    // The release belongs to the module as a whole, not to single tables. It has to reach the
    // highest Since of any column: the exchange accounts in TOrbParametri are marked 59, which is
    // DatabaseRelease. The name is copied into a std::string because LibraryName is a string_view.
    catalog.RegisterModule({.name = std::string(LibraryName),
                            .guid = "{BCDCD281-5933-4f12-8ADB-EE7512498A29}",
                            .release = DatabaseRelease});

    // Each schema goes with a GUID of its own, so a line copied for a new table needs a new one.
    catalog.RegisterTable(SchemaOf<TOrbContratti>(), "{D275CCB1-8FB9-41af-8372-41A36579FC0D}");
    catalog.RegisterTable(SchemaOf<TOrbContrattiZone>(), "{2537157C-80BF-431b-B096-F67519BF85D0}");
    catalog.RegisterTable(SchemaOf<TOrbContrattiSpese>(), "{FA859170-C14F-4f8a-8874-19342A7A4413}");
    catalog.RegisterTable(SchemaOf<TOrbBollette>(), "{2FB24E5C-D763-4c91-BEE9-604E0D014AA7}");
    catalog.RegisterTable(SchemaOf<TOrbBolletteSpese>(), "{689C19F4-2978-41fa-A0FA-212BB55944D6}");
    catalog.RegisterTable(SchemaOf<TOrbBolletteColli>(), "{AA0A45A4-175A-449d-B9ED-872053C7435D}");
    catalog.RegisterTable(SchemaOf<TOrbBolletteInternazionale>(), "{EB6545AD-9CA7-47c9-A186-B7926F52DD2D}");
    catalog.RegisterTable(SchemaOf<TOrbDistinte>(), "{1027D711-B9A9-43e4-9F55-B9D14FC6979D}");
    catalog.RegisterTable(SchemaOf<TOrbDistinteRighe>(), "{AB44C645-6D5D-4801-A207-A810347A92C1}");
    // The order does not follow the links between tables: TOrbPaesi names TOrbZone, which is
    // registered after it.
    catalog.RegisterTable(SchemaOf<TOrbPaesi>(), "{2993B35C-BE6A-454c-B516-9398A3C8D5C6}");
    catalog.RegisterTable(SchemaOf<TOrbZone>(), "{BF689A0F-3BC3-414b-BD35-BEB417FB5773}");
    catalog.RegisterTable(SchemaOf<TOrbLinee>(), "{B767337A-7230-4078-91D6-AF05F83B563F}");
    catalog.RegisterTable(SchemaOf<TOrbPorti>(), "{C18B85C5-3E80-4b2f-AB92-E5C94591C42B}");
    catalog.RegisterTable(SchemaOf<TOrbSpese>(), "{7B5A80C9-20D3-4232-9DD2-54A4E31A6F7A}");
    catalog.RegisterTable(SchemaOf<TOrbAutisti>(), "{0704D06D-5E3D-42d2-8BA9-E72D3A365C75}");
    catalog.RegisterTable(SchemaOf<TOrbAutomezzi>(), "{E30D434C-8A59-4d90-80AC-4D5A192D3F9A}");
    catalog.RegisterTable(SchemaOf<TOrbAutomezziNote>(), "{D6E07F1A-7200-4fc3-A8EF-6084A7194E31}");
    catalog.RegisterTable(SchemaOf<TOrbIdentificatori>(), "{734E1FEB-72ED-4387-A7C7-4FB4BCDE11C4}");
    catalog.RegisterTable(SchemaOf<TOrbParametri>(), "{9FDE353D-889A-4d2a-8163-E88A2774D835}");

    catalog.RegisterSample("ini/sample/Anagrafiche");
    // This sample is tied to Company::SampleWithRecentWork, while the one above names no company.
    catalog.RegisterSample("ini/sample/Bollette", Company::SampleWithRecentWork);
}

}  // namespace velonte
