/*
 * Opens the registered forms through the host and checks that they are wired up and usable. The
 * first test walks from a form's dialog tree to its linked controls, then over the controls for
 * ids, button handlers and the layout. The second drives the forms by menu command through the
 * clerk. Both close what they open before going on to the next.
 */
#include <set>

#include "tests/support/office.h"

namespace velonte {
namespace {

void ExpectLinked(const FormPage& page, const DialogItem& item) {
    // Nested items come first, so the children of an item with id 0 are checked although the item
    // itself has no control to find.
    for (const DialogItem& inner : item.items) ExpectLinked(page, inner);
    if (item.id == 0) return;
    const Control* control = page.FindControl(item.id);
    ASSERT_NE(control, nullptr) << "control " << item.id << " is in its dialog but not linked";
    if (const auto* tabs = dynamic_cast<const CTabManager*>(control)) {
        // A tab is a page of its own, so its items are looked up there and not on the page that
        // holds the tabs.
        for (const auto& tab : tabs->Tabs()) ExpectLinked(*tab, tab->Resource().content);
    }
}

void ExpectSound(const CMasterFrame& form) {
    const CAbstractFormDoc& document = form.GetDocument();
    SCOPED_TRACE(document.Title());
    ExpectLinked(form.GetView(), form.GetView().Resource().content);
    std::set<int> ids;
    for (const Control* control : form.GetView().AllControls()) {
        EXPECT_TRUE(ids.insert(control->Id()).second) << "two controls have the id " << control->Id();
        if (control->Kind() != ItemKind::Button) continue;
        EXPECT_TRUE(control->Page().Handles(control->Id()) || document.Handles(control->Id()))
            << "button " << control->Id() << " does nothing";
    }
    EXPECT_TRUE(document.ReportName.empty() || document.HasLayout()) << document.ReportName;
}

class EveryForm : public Office {};

// A control that is linked but not in its dialog makes the form fail to open.
TEST_F(EveryForm, OpensWithItsDialogAndItsLinksInAgreement) {
    HostApplication& application = HostApplication::Current();
    for (const DocumentTemplate& documentTemplate : application.Templates()) {
        ExpectSound(application.OpenForm(documentTemplate.id));
        ASSERT_TRUE(application.CloseAllForms());
    }
}

TEST_F(EveryForm, IsOpenedByItsMenuCommandAndCanBeBrowsedAndPrinted) {
    for (const MenuCommand& command : HostApplication::Current().Commands()) {
        SCOPED_TRACE(command.name);
        EXPECT_NE(clerk.Open(command.name).Window(), "");
        for (const int button : {commands::Last, commands::Print, commands::Edit, commands::Cancel,
                                 commands::New, commands::Cancel}) {
            // Asked before each press, as the previous one may have changed what is enabled; Edit
            // and New are each followed by Cancel.
            if (HostApplication::Current().FrontForm()->IsCommandEnabled(button)) clerk.Press(button);
        }
        EXPECT_EQ(clerk.Close().Window(), "");
        EXPECT_THAT(clerk.Boxes(), IsEmpty());
    }
}

}  // namespace
}  // namespace velonte
