/*
 * Prepares payment details for display: background names, the payment's date and the rows of
 * recurring terms. A date is cut from its text by position, checked field by field, turned into
 * UTC seconds by integer day arithmetic, and only then given to Qt to be shown in local time. Text
 * that fails a check yields an empty optional, not an error.
 */
#include "mobileSDK_UI/components/PaymentOverviewData.h"

#include <charconv>
#include <cstdint>

#include <QDateTime>
#include <QVariantMap>

#include "mobileSDK_UI/services/Localization.h"

namespace mobileSDK_UI {

std::string_view rawValue(InfoCardBackground background) {
    return background == InfoCardBackground::Lines ? "lines" : "waves";
}

std::optional<InfoCardBackground> infoCardBackgroundFromRaw(std::string_view raw) {
    if (raw == "lines") return InfoCardBackground::Lines;
    if (raw == "waves") return InfoCardBackground::Waves;
    return std::nullopt;
}

namespace {

// Reads exactly `count` ASCII digits at `pos`.
std::optional<int> digits(std::string_view text, std::size_t pos, std::size_t count) {
    // The bounds check comes before any read, so a caller may ask for positions past the end of a
    // short text.
    if (pos + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool at(std::string_view text, std::size_t pos, char c) { return pos < text.size() && text[pos] == c; }

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the end; January and February
    // belong to the year before.
    y -= m <= 2;
    // Division rounds towards zero, so 399 is subtracted first for negative years to round down:
    // year -1 falls in era -1, as year 399 of it.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // March becomes month 0 and February 11; adding -3 works through unsigned wraparound. The
    // fraction gives the days before the month: 0 for March, 31 for April, 61 for May.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
    // 1970-01-01, era 4 gives 584388 and doe is 135080, so the result is 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, since it indexes the table.
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

}  // namespace

std::optional<std::string> formatPaymentDate(std::string_view text) {
    // yyyy-MM-ddTHH:mm:ss then the zone, read with fixed ASCII rules whatever the device's locale.
    const auto year = digits(text, 0, 4);
    const auto month = digits(text, 5, 2);
    const auto day = digits(text, 8, 2);
    const auto hour = digits(text, 11, 2);
    const auto minute = digits(text, 14, 2);
    const auto second = digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second || !at(text, 4, '-') || !at(text, 7, '-') ||
        !at(text, 10, 'T') || !at(text, 13, ':') || !at(text, 16, ':')) {
        return std::nullopt;
    }
    // The order matters: the month is checked before daysInMonth uses it. Hour, minute and second
    // need no lower bound because digits accepts no sign.
    if (*month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month) || *hour > 23 || *minute > 59 ||
        *second > 59) {
        return std::nullopt;
    }
    // substr throws when the start is past the end; the seconds read at 17 and 18 have already
    // proved that 19 characters exist.
    const std::string_view zone = text.substr(19);
    int offsetMinutes = 0;
    if (zone == "Z") {
        offsetMinutes = 0;
    } else if ((zone.size() == 5 || zone.size() == 6) && (zone[0] == '+' || zone[0] == '-')) {
        const bool colon = zone.size() == 6;
        if (colon && zone[3] != ':') return std::nullopt;
        const auto zh = digits(zone, 1, 2);
        // The optional colon moves the minutes from index 3 to index 4.
        const auto zm = digits(zone, colon ? 4 : 3, 2);
        if (!zh || !zm || *zh > 23 || *zm > 59) return std::nullopt;
        // The sign covers hours and minutes together: "-05:30" gives -330.
        offsetMinutes = (*zh * 60 + *zm) * (zone[0] == '-' ? -1 : 1);
    } else {
        return std::nullopt;
    }
    // The offset is subtracted to reach UTC: 02:00:00 at +02:00 on 1970-01-01 is 7200 - 7200 = 0.
    // The day count is 64-bit, which keeps the multiplication by 86400 from overflowing.
    const std::int64_t utcSeconds =
        daysFromCivil(*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day)) * 86400 + *hour * 3600 +
        *minute * 60 + *second - std::int64_t(offsetMinutes) * 60;
    const QDateTime local = QDateTime::fromSecsSinceEpoch(utcSeconds, Qt::LocalTime);
    // A format string with a fixed pattern: numbers only, so the device's locale cannot change it.
    return local.toString(QStringLiteral("dd.MM.yyyy HH:mm")).toStdString();
}

std::optional<std::string> formatPaymentDate(const Payment& payment) {
    const auto date = payment.date();
    if (!date) return std::nullopt;
    return formatPaymentDate(*date);
}

QVariantList recurringRowTexts(const std::vector<RecurringDetailsData>& details) {
    QVariantList rows;
    for (const auto& row : details) {
        QVariantMap entry;
        entry.insert(QStringLiteral("label"), QString::fromStdString(getString(sdkBundle(), rawValue(row.title))));
        // The description holds either finished text or a text key. The choice is made at compile
        // time because each alternative is read through a different member, and a plain if would
        // have to compile both branches for both types.
        const QString value = std::visit(
            [](const auto& description) {
                using Description = std::decay_t<decltype(description)>;
                if constexpr (std::is_same_v<Description, RecurringDetailDescription::Value>) {
                    return QString::fromStdString(description.text);
                } else {
                    return QString::fromStdString(getString(sdkBundle(), rawValue(description.key)));
                }
            },
            row.description.value);
        entry.insert(QStringLiteral("value"), value);
        rows.push_back(entry);
    }
    return rows;
}

}  // namespace mobileSDK_UI
