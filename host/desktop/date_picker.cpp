/*
 * Shows a modal calendar and turns the day chosen in it into a Date, or into nothing when the
 * dialog ends without being accepted. Both entry points build on the same calendar, and differ in
 * what surrounds it and in which action confirms the day.
 */
#include "host/desktop/date_picker.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace velonte {
namespace {

QDate ToQDate(Date date) {
    // The chrono month and day convert explicitly to unsigned only, hence the double cast.
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

Date FromQDate(QDate date) { return MakeDate(date.year(), date.month(), date.day()); }

// The dialog owns the calendar, so the returned pointer is good only while the dialog lives.
// Without a date to show, it starts on today.
QCalendarWidget* AddCalendar(QDialog& dialog, QVBoxLayout& layout, std::optional<Date> shown) {
    auto* calendar = new QCalendarWidget(&dialog);
    calendar->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setGridVisible(true);
    calendar->setSelectedDate(shown ? ToQDate(*shown) : QDate::currentDate());
    layout.addWidget(calendar);
    QObject::connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);
    return calendar;
}

}  // namespace

std::optional<Date> PickDate(QWidget* field, std::optional<Date> shown) {
    QDialog popup(field, Qt::Popup);
    auto* layout = new QVBoxLayout(&popup);
    layout->setContentsMargins(1, 1, 1, 1);
    QCalendarWidget* calendar = AddCalendar(popup, *layout, shown);
    // Here one click picks the day, while AskDate lets a click only select it, until OK, Enter or
    // a double click.
    QObject::connect(calendar, &QCalendarWidget::clicked, &popup, &QDialog::accept);
    // A popup is placed in screen coordinates: for a field 24 pixels high, its corner goes 24
    // below the field's top left.
    popup.move(field->mapToGlobal(QPoint(0, field->height())));
    calendar->setFocus();
    if (popup.exec() != QDialog::Accepted) return std::nullopt;
    return FromQDate(calendar->selectedDate());
}

std::optional<Date> AskDate(QWidget* parent, const QString& title, const QString& question, Date shown) {
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(question, &dialog));
    QCalendarWidget* calendar = AddCalendar(dialog, *layout, shown);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The arrow keys move through the days at once, without a Tab from the buttons.
    calendar->setFocus();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return FromQDate(calendar->selectedDate());
}

}  // namespace velonte
