/*
 * Pins down what the module registers with the host against three tables of expected rows.
 * Templates and lookups are read from the host application, while commands come from EnumCommand
 * and are then opened by name through the clerk. The rows are tied together by value: a command's
 * documentId is a template's id, and a lookup's runForm is a command's name. A change to a
 * registered id, name or order therefore has to be made here as well.
 */
#include "addon/module/module.h"
#include "addon/tables/identity.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

// KindOf tells them apart by the class of the frame that a template creates.
enum class FrameKind { Master, Module, Finder, Batch };

// Position counts too: row n is compared with the n-th template of the module.
struct TemplateRow {
    int id;
    std::string_view guid;
    FrameKind frame;
};

// In the order in which the module registers them.
constexpr TemplateRow Templates[] = {
    {0x16A08007, "{4F0A4C94-FCD9-4759-862C-DF9182AD8B37}", FrameKind::Module},
    {0x16A08014, "{C4C040B5-2130-4462-BC55-BE4E5178C6DC}", FrameKind::Master},
    {0x16A08013, "{B5FF0104-125D-47d0-877C-015402648964}", FrameKind::Module},
    {0x16A08016, "{4BB1605B-9E2F-4d29-AB4F-AB52F293584D}", FrameKind::Finder},
    {0x16A08015, "{E50CA8BE-817D-4421-8870-379BC1A48FC9}", FrameKind::Finder},
    {0x16A08017, "{A899F105-2CA8-42d5-9236-832BAD9A715B}", FrameKind::Module},
    {0x16A08018, "{DAB67BBC-62C3-474a-8DE4-66E209B32A9B}", FrameKind::Module},
    {0x16A08003, "{19420874-3A9C-4a7b-ABBB-0302976CC63D}", FrameKind::Batch},
    {0x16A08004, "{727CEAF6-20BB-4c51-80C3-E4BDB12F901A}", FrameKind::Batch},
    {0x16A08005, "{023411FA-CA21-4231-B516-EAD3DF3E82EC}", FrameKind::Batch},
    {0x16A08008, "{D80728B9-0DDE-49bb-8C4E-B0593782DFEA}", FrameKind::Batch},
    {0x16A08009, "{686A6D9F-B719-4acf-8FD0-B4451B3A900E}", FrameKind::Batch},
    {0x16A0800A, "{F1184A28-B4E7-4ea0-AAC8-7807F8143CA5}", FrameKind::Batch},
    {0x16A0800B, "{8240EF82-EC31-42a9-A3D5-F8BEC32252C6}", FrameKind::Batch},
    {0x16A08006, "{72C566E5-5DCC-48f9-B040-5AF1B0E236BA}", FrameKind::Batch},
    {0x16A0800F, "{7EC470FF-CF78-466b-84AE-5C5FEFD60405}", FrameKind::Master},
    {0x16A08012, "{76024A7D-0CBE-432b-A5E7-271493958C7F}", FrameKind::Master},
    {0x16A0800E, "{13231439-3619-45d6-8CE5-22397074251B}", FrameKind::Master},
    {0x16A08010, "{819E8518-A56E-4a63-B772-DF23EDF78D4F}", FrameKind::Master},
    {0x16A08011, "{0DD5798F-88CD-499a-A80B-280E4A3511CE}", FrameKind::Master},
    {0x16A08002, "{DD637EAE-1093-45ad-B5AA-398DE35B05F7}", FrameKind::Master},
    {0x16A08001, "{F0EF802B-028F-4b2b-B0F9-07E8F5FE41E3}", FrameKind::Master},
    {0x16A0800C, "{6A8509ED-7F0D-4a5a-9B72-06DDDFA81C6D}", FrameKind::Master},
    {0x16A0800D, "{57840472-F0EB-4a97-B063-A067B7A1163B}", FrameKind::Master},
};

// The position in the table is the index passed to EnumCommand. The string ids do not follow it:
// index 4 has 31008, index 5 has 31007 and index 13 has 31010. The mode does not follow from the
// frame either: 0x16A08003 and 0x16A08008 both have a Batch frame, yet the first opens as Normal
// and the second as Batch.
struct CommandRow {
    std::uint16_t stringId;
    std::string_view name;
    int documentId;
    OpenMode mode;
};

// By index.
constexpr CommandRow Commands[] = {
    {31003, "RunFormPaesi", 0x16A0800F, OpenMode::Normal},
    {31004, "RunFormSpese", 0x16A08011, OpenMode::Normal},
    {31005, "RunFormZone", 0x16A08012, OpenMode::Normal},
    {31006, "RunFormContratti", 0x16A08007, OpenMode::Normal},
    {31008, "RunFormAutisti", 0x16A08002, OpenMode::Normal},
    {31007, "RunFormAutomezzi", 0x16A08001, OpenMode::Normal},
    {31009, "RunFormIdentificatori", 0x16A0800C, OpenMode::Normal},
    {31011, "RunFormLinee", 0x16A0800E, OpenMode::Normal},
    {31012, "RunFormPorti", 0x16A08010, OpenMode::Normal},
    {31013, "RunFormBolletteRitiro", 0x16A08014, OpenMode::Normal},
    {31014, "RunFormBolletteConsegna", 0x16A08013, OpenMode::Normal},
    {31018, "RunFormDistinte", 0x16A08017, OpenMode::Normal},
    {31019, "RunFormConsegne", 0x16A08018, OpenMode::Normal},
    {31010, "RunFormParametri", 0x16A0800D, OpenMode::Normal},
    {31015, "RunFormFatturazioneBollette", 0x16A08003, OpenMode::Normal},
    {31016, "RunFormAggiornaDataIVA", 0x16A08004, OpenMode::Normal},
    {31017, "RunFormAnnullaFattura", 0x16A08005, OpenMode::Normal},
    {31020, "RunFormFatturazioneDistinte", 0x16A08008, OpenMode::Batch},
    {31021, "RunFormAnnullaFatturaPassiva", 0x16A08009, OpenMode::Batch},
    {31022, "RunFormProvvigioniAutisti", 0x16A0800A, OpenMode::Batch},
    {31023, "RunFormAnnullaProvvigioni", 0x16A0800B, OpenMode::Batch},
    {31024, "RunFormConversioneEURO", 0x16A08006, OpenMode::Normal},
};

struct LookupRow {
    std::string_view name;
    std::string_view table;
    std::string_view runForm;
};

// In the order in which the module registers them. The waybills' opens the deliveries' form, for pickups
// too.
constexpr LookupRow Lookups[] = {
    {"HKLOrbPaesi", "VlnPaesi", "RunFormPaesi"},
    {"HKLOrbSpese", "VlnSpese", "RunFormSpese"},
    {"HKLOrbZone", "VlnZone", "RunFormZone"},
    {"HKLOrbAutomezzi", "VlnAutomezzi", "RunFormAutomezzi"},
    {"HKLOrbAutisti", "VlnAutisti", "RunFormAutisti"},
    {"HKLOrbLinee", "VlnLinee", "RunFormLinee"},
    {"HKLOrbPorti", "VlnPorti", "RunFormPorti"},
    {"HKLOrbBollette", "VlnBollette", "RunFormBolletteConsegna"},
    {"HKLOrbDistinte", "VlnDistinte", "RunFormDistinte"},
};

FrameKind KindOf(const CMasterFrame& frame) {
    // The casts come first because a batch or finder frame may be of a further derived class,
    // which dynamic_cast accepts and a comparison by typeid would not.
    if (dynamic_cast<const CBatchFrame*>(&frame)) return FrameKind::Batch;
    if (dynamic_cast<const CFinderFrame*>(&frame)) return FrameKind::Finder;
    // typeid matches the exact class, so a frame derived from CMasterFrame that is neither batch
    // nor finder counts as Module.
    return typeid(frame) == typeid(CMasterFrame) ? FrameKind::Master : FrameKind::Module;
}

class Registration : public Office {};

TEST_F(Registration, TheTemplatesComeInTheirOrderWithTheirIdsGuidsAndFrames) {
    HostApplication& application = HostApplication::Current();
    std::vector<const DocumentTemplate*> module;
    // The host's list is narrowed to this module in its existing order, so templates registered by
    // others do not shift the rows.
    for (const DocumentTemplate& documentTemplate : application.Templates())
        if (documentTemplate.module == LibraryName) module.push_back(&documentTemplate);
    // Stops here on a different count, since the loop runs to module.size() and would read past
    // the end of Templates if there were more.
    ASSERT_EQ(module.size(), std::size(Templates));
    for (std::size_t row = 0; row < module.size(); ++row) {
        SCOPED_TRACE(row + 1);
        EXPECT_EQ(module[row]->id, Templates[row].id);
        EXPECT_EQ(module[row]->guid, Templates[row].guid);
        EXPECT_EQ(KindOf(*module[row]->createFrame()), Templates[row].frame);
    }
}

TEST_F(Registration, EachCommandOpensItsFormInItsMode) {
    for (int index = 0; index < std::ssize(Commands); ++index) {
        SCOPED_TRACE(index);
        std::uint16_t stringId = 0;
        char name[64];
        CommandCallback callback = nullptr;
        // Starts at 1 so that the 0 expected below must have been written by the call.
        std::uint32_t flags = 1;
        ASSERT_EQ(EnumCommand(index, &stringId, name, sizeof name, &callback, &flags), 1);
        EXPECT_EQ(stringId, Commands[index].stringId);
        // Comparing with a string_view takes the buffer up to its terminator; the longest name,
        // RunFormAnnullaFatturaPassiva, has 28 characters and fits in 64.
        EXPECT_EQ(name, Commands[index].name);
        EXPECT_EQ(flags, 0);

        clerk.Open(Commands[index].name);
        const CMasterFrame& form = *HostApplication::Current().FrontForm();
        EXPECT_EQ(form.Template().id, Commands[index].documentId);
        EXPECT_EQ(form.OpenedAs, Commands[index].mode);
        clerk.Close();
    }
    std::uint16_t stringId = 0;
    char name[8];
    CommandCallback callback = nullptr;
    std::uint32_t flags = 1;
    // The table has 22 rows, so this asks for index 22, one past the last, and 0 means that there
    // are no more.
    EXPECT_EQ(EnumCommand(std::ssize(Commands), &stringId, name, sizeof name, &callback, &flags), 0);
}

TEST_F(Registration, TheHostMakesEachLookupByNameOverItsTableWithTheCommandOfItsForm) {
    for (const LookupRow& row : Lookups) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<HotKeyLink> lookup = HostApplication::Current().CreateLookup(row.name);
        // Stops at a lookup the host could not make, which would otherwise be dereferenced below.
        ASSERT_TRUE(lookup);
        EXPECT_EQ(lookup->GetRecord().Schema().name, row.table);
        EXPECT_EQ(lookup->RunForm(), row.runForm);
    }
    // A name that is not registered gives an empty pointer and no exception.
    EXPECT_FALSE(HostApplication::Current().CreateLookup("HKLOrbClienti"));
}

}  // namespace
}  // namespace velonte
