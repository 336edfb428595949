#pragma once

#include "host/forms/add_on.h"
#include "host/forms/document.h"
#include "host/forms/view.h"

namespace velonte {

// How a menu command asks for its form.
enum class OpenMode { Normal = 1, Batch = 4 };

// An open form: it owns the document and the view, and has the toolbars. This one is for forms that
// browse and edit records.
class CMasterFrame : public CommandTarget {
public:
    OpenMode OpenedAs = OpenMode::Normal;

    // Unlike the frame's address, never used again for another form.
    int Handle() const { return handle_; }
    const DocumentTemplate& Template() const { return *template_; }
    CAbstractFormDoc& GetDocument() const { return *document_; }
    CMasterFormView& GetView() const { return *view_; }
    // The form that this one is linked to, if any.
    CMasterFrame* Opener() const { return opener_; }

    const CFrameToolBar& Toolbar() const { return toolbar_; }
    // The form's own commands, and those of its client documents.
    const CFrameToolBar& ExtraToolbar() const { return extraToolbar_; }

    bool IsCommandEnabled(int command) const;
    // The clerk presses a button of either toolbar.
    void Press(int command);

    // Runs something that the clerk asked of this form: see HostApplication::Perform. A failure joins
    // the document's messages.
    void Perform(const std::function<void()>& action);

    void MarkForRepaint() { needsRepaint_ = true; }

protected:
    // Adds the standard buttons, but for Close.
    virtual void CreateToolbar();
    virtual void CreateExtraToolbar(CFrameToolBar& /*toolbar*/) {}

    void AddCommand(const StringResource& command, Icon icon, std::function<void()> run,
                    std::function<bool()> isEnabled);
    void AddBrowseCommands();
    void AddCancelCommand();
    CFrameToolBar& StandardToolbar() { return toolbar_; }

private:
    friend class HostApplication;

    void Create(const DocumentTemplate& documentTemplate, int handle, CMasterFrame* opener);
    void Open();
    void Reopen();
    // Shows the document's messages, or else delivers one posted message. False when there was neither.
    bool Settle();
    void RepaintIfNeeded();

    void AddEditCommands();
    void AddPrintCommands();
    CommandTarget* TargetOf(int command) const;
    void CatchInMessages(const std::function<void()>& action);

    const DocumentTemplate* template_ = nullptr;
    int handle_ = 0;
    CMasterFrame* opener_ = nullptr;
    std::unique_ptr<CAbstractFormDoc> document_;
    std::unique_ptr<CMasterFormView> view_;
    DocumentExtensionList clients_;
    CFrameToolBar toolbar_;
    CFrameToolBar extraToolbar_;
    bool needsRepaint_ = true;
    bool isClosed_ = false;
};

// For a CBatchDoc.
class CBatchFrame : public CMasterFrame {
    void CreateToolbar() override;
};

// For a CFinderDoc.
class CFinderFrame : public CMasterFrame {
    void CreateToolbar() override;
};

}  // namespace velonte
