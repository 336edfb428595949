#pragma once

#include <QTabWidget>
#include <QToolButton>

namespace velonte {

// The tabs of the open forms. However many there are, each title is shown whole: the bar shows the front
// form's tab with as many of its neighbours as fit, and its arrows bring the form before or after to the
// front, so that the bar moves on tab by tab.
class FormTabs : public QTabWidget {
public:
    explicit FormTabs(QWidget* parent);

    // After a form's title changes.
    void Arrange();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowArrows();

    QToolButton* before_;
    QToolButton* after_;
};

}  // namespace velonte
