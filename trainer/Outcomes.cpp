// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Outcomes.h"

#include "LocalFigures.h"
#include "Main_h_accessible.h"
#include "Phrases.h"
#include "WindowPlace.h"
#include "context_help.h"
#include "trainer_engine.h"
#include "widgets/ChartPaint.h"
#include "widgets/FocusMark.h"
#include "widgets/HitRateChart.h"
#include "widgets/OutcomeChart.h"

#include <QAbstractTableModel>
#include <QAccessibleWidget>
#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace {

constexpr int kHelpNumber = 40;
constexpr int kCellMargin = 12;  // beside a table cell's text

// A table column as wide as its widest text.
int columnWidth(const QFontMetrics& metrics, const QString& widest) {
    return metrics.horizontalAdvance(widest) + kCellMargin;
}

// The widest texts of the columns beside an outcome.
QString widestBar(const QFontMetrics& metrics) {
    QString widest;
    for (const QString& bar :
         {QStringLiteral("000–000"), TOutcomes::tr("%1 or below").arg(QStringLiteral("000")),
          TOutcomes::tr("%1 or above").arg(QStringLiteral("000"))}) {
        if (metrics.horizontalAdvance(bar) > metrics.horizontalAdvance(widest)) {
            widest = bar;
        }
    }
    return widest;
}
QString widestChance() {
    return localFigures("0.89 % (1 in 112)");
}

// The engine's texts, their figures as the learner's language writes them.
QString qs(const std::string& text) {
    return localFigures(text);
}

// Sets a label's text, hiding it while it has none.
void showText(QLabel* label, const std::string& text) {
    // The text is set only when it differs, so an unchanged line causes no new layout or repaint.
    // A hidden label takes no room in the side column, and the lines below move up.
    const QString shown = qs(text);
    if (label->text() != shown)
        label->setText(shown);
    label->setVisible(!text.empty());
}

// An invalid colour, the default, leaves the label's palette alone. Plain text format keeps Qt
// from reading anything in the engine's texts as markup.
QLabel* makeLabel(QWidget* parent, const QColor& colour = QColor(), bool bold = false) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    if (colour.isValid()) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, colour);
        label->setPalette(pal);
    }
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

// A window of its own to a screen reader, which announces it by its title as it does the
// main window, not as a nameless part of one.
QAccessibleInterface* accessibleOutcomesWindow(const QString& key, QObject* object) {
    // Qt offers every object to an installed factory, so null must be returned for all but this
    // class; Qt then goes on to its other factories.
    auto* window = qobject_cast<TOutcomes*>(object);
    if (window == nullptr || key != QLatin1String(TOutcomes::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(window, QAccessible::Window);
}

}  // namespace

// The same figures as a table a screen reader can walk: outcome, count and, where shown,
// the exact chance; in exercise 0 the faces with their counts per die. An update tells the
// view only about the rows whose counts changed, usually one.
class TOutcomes::TableModel final : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // `bins` are the picture's: where outcomes share a bar, the last column says which.
    void update(const engine::OutcomeTally& tally, const engine::OutcomeSummary& summary,
                const engine::OutcomeBins& bins) {
        const bool grouped = tally.exercise() != 0 && bins.width > 1;
        const Shape shape{tally.exercise(), tally.lowest(),
                          tally.highest(),  tally.exercise() == 0 ? std::max(tally.dice(), 1) : 1,
                          summary.exact,    grouped};
        const bool barsMoved = !(bins == bins_);
        bins_ = bins;
        const int rows = tally.highest() - tally.lowest() + 1;
        if (!(shape == shape_)) {
            beginResetModel();
            shape_ = shape;
            read(tally, counts_);
            endResetModel();
            return;
        }
        if (grouped && barsMoved) {
            emit dataChanged(index(0, columnCount() - 1), index(rows - 1, columnCount() - 1),
                             {Qt::DisplayRole});
        }
        read(tally, fresh_);
        for (int row = 0; row < rows; ++row) {
            if (fresh_[static_cast<std::size_t>(row)] != counts_[static_cast<std::size_t>(row)]) {
                counts_[static_cast<std::size_t>(row)] = fresh_[static_cast<std::size_t>(row)];
                emit dataChanged(index(row, 1), index(row, columnCount() - 1), {Qt::DisplayRole});
            }
        }
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(counts_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        if (parent.isValid())
            return 0;
        if (shape_.exercise == 0) {
            return 1 + shape_.dice;
        }
        return (shape_.exact != nullptr ? 3 : 2) + (shape_.grouped ? 1 : 0);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
            return {};
        }
        if (role == Qt::AccessibleTextRole &&
            !(shape_.grouped && index.column() == columnCount() - 1)) {
            return {};
        }
        const auto row = static_cast<std::size_t>(index.row());
        const int value = shape_.lowest + index.row();
        if (shape_.grouped && index.column() == columnCount() - 1) {
            return barText(value, role == Qt::DisplayRole);
        }
        switch (index.column()) {
            case 0:
                return value;
            case 1:
                return counts_[row][0];
            default:
                if (shape_.exercise == 0)
                    return counts_[row][1];
                return localFigures(engine::exactChanceText(*shape_.exact, value));
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return QAbstractTableModel::headerData(section, orientation, role);
        // Translated as the window's texts: the model has no translation context of its own.
        if (shape_.exercise == 0) {
            if (section == 0)
                return TOutcomes::tr("Face");
            return shape_.dice == 1 ? TOutcomes::tr("Count") : TOutcomes::tr("Die %1").arg(section);
        }
        if (shape_.grouped && section == columnCount() - 1) {
            return TOutcomes::tr("Bar");
        }
        switch (section) {
            case 0:
                return TOutcomes::tr("Outcome");
            case 1:
                return TOutcomes::tr("Count");
            default:
                return TOutcomes::tr("Exact chance");
        }
    }

  private:
    // The bar that counts `value`, as the table shows it or as a screen reader says it. An
    // edge bar also counts the outcomes beyond the axis, so it is named by its open end.
    QString barText(int value, bool shown) const {
        const int bar = bins_.barOf(value);
        const int low = bins_.lowOf(bar);
        const int high = bins_.highOf(bar);
        if (bar == 0 && shape_.lowest < bins_.from) {
            return shown ? TOutcomes::tr("%1 or below").arg(high)
                         : TOutcomes::tr("outcomes %1 or below").arg(high);
        }
        if (bar == bins_.bars() - 1 && shape_.highest > bins_.to) {
            return shown ? TOutcomes::tr("%1 or above").arg(low)
                         : TOutcomes::tr("outcomes %1 or above").arg(low);
        }
        return shown ? TOutcomes::tr("%1–%2").arg(low).arg(high)
                     : TOutcomes::tr("outcomes %1 to %2").arg(low).arg(high);
    }

    struct Shape {
        int exercise = -1;
        int lowest = 0;
        int highest = -1;
        int dice = 1;
        const engine::Distribution* exact = nullptr;
        bool grouped = false;  // outcomes share the picture's bars
        bool operator==(const Shape&) const = default;
    };
    using Row = std::array<engine::OutcomeTally::Counter, 2>;

    // Fills one row per value from lowest to highest, both ends included. Both counters are read
    // in every exercise, but data() shows the second only in exercise 0.
    static void read(const engine::OutcomeTally& tally, std::vector<Row>& into) {
        into.resize(static_cast<std::size_t>(tally.highest() - tally.lowest() + 1));
        for (int v = tally.lowest(); v <= tally.highest(); ++v)
            into[static_cast<std::size_t>(v - tally.lowest())] = {tally.faceCount(1, v),
                                                                  tally.faceCount(2, v)};
    }

    Shape shape_;
    engine::OutcomeBins bins_;
    // The counts the view has been told about; fresh_ holds the new ones for comparison and is
    // kept between updates so that its memory is reused.
    std::vector<Row> counts_;
    std::vector<Row> fresh_;
};

TOutcomes::TOutcomes(const engine::TrainerEngine& engine, std::function<int()> completedLevel,
                     QWidget* parent)
    : QWidget(parent, Qt::Window),
      engine_(engine),
      completedLevel_(std::move(completedLevel)),
      model_(new TableModel(this)) {
    setWindowTitle(tr("Outcomes"));
    QAccessible::installFactory(accessibleOutcomesWindow);
    outside::setHelpContext(this, kHelpNumber);

    Views = new QTabBar(this);
    Views->addTab(tr("Counts"));
    Views->addTab(tr("At or below"));
    Views->setAccessibleName(tr("Outcomes picture view"));
    describeAsTabList(Views);
    Views->setDrawBase(false);
    Views->setExpanding(true);
    Views->setUsesScrollButtons(false);
    Chart = new TOutcomeChart(this);
    Chart->setAccessibleName(tr("Outcomes picture"));
    HitRates = new THitRateChart(this);
    HitRates->setAccessibleName(tr("Hit rates over the run"));
    connect(Views, &QTabBar::currentChanged, this, [this](int view) {
        Chart->setView(view == 1 ? TOutcomeChart::View::AtOrBelow : TOutcomeChart::View::Counts);
        describePicture();
    });
    Heading = makeLabel(this, QColor(), true);
    BestName = makeLabel(this, chart::kBestText, true);
    BestRight = makeLabel(this);
    BestChance = makeLabel(this);
    BestBand = makeLabel(this);
    SafeName = makeLabel(this, chart::kSafeText, true);
    SafeRight = makeLabel(this);
    SafeChance = makeLabel(this);
    SafeBand = makeLabel(this);
    Levels = makeLabel(this);
    ExactNote = makeLabel(this);
    Previous = makeLabel(this);
    // The lines that change with every trial keep one size, on one line, so that a new
    // count lays nothing out again; the side is wide enough for their longest texts.
    QFont bold = font();
    bold.setBold(true);
    // The table's four columns where outcomes share a bar: an outcome, its count, a chance
    // such as "0.89 % (1 in 112)" and the bar, beside the scroll bar.
    const QFontMetrics text = fontMetrics();
    const int tableWidth = columnWidth(text, tr("Outcome")) + columnWidth(text, tr("Count")) +
                           columnWidth(text, widestChance()) + columnWidth(text, widestBar(text)) +
                           style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * kCellMargin;
    const engine::Wording& words = learnersWording();
    const int sideWidth = std::max(
        {tableWidth, fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40,
         QFontMetrics(bold).horizontalAdvance(
             qs(engine::fill(words.counted(engine::Phrase::ThrowsOfTwoDice, 999999), {"0"}))),
         fontMetrics().horizontalAdvance(
             qs(engine::rightText(words.text(engine::Phrase::Safe), 65535, 65535, words)))});
    for (QLabel* label : {Heading, BestRight, SafeRight, BestBand, SafeBand}) {
        label->setWordWrap(false);
        label->setFixedSize(sideWidth, label->fontMetrics().height());
    }
    Table = new QTableView(this);
    Table->setModel(model_);
    Table->setAccessibleName(tr("Outcomes table"));
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setAccessibleName(tr("Outcomes table columns"));
    // Widths from the widest texts, fixed: fitting them to the contents would measure
    // every row at every update.
    QHeaderView* columns = Table->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setDefaultSectionSize(columns->fontMetrics().horizontalAdvance(tr("Outcome")) + 16);
    // The exact chance takes the room the others leave; the bar's outcomes are short.
    columns->setStretchLastSection(false);
    connect(model_, &QAbstractItemModel::modelReset, this, [this, columns] {
        const int count = model_->columnCount();
        for (int column = 0; column < count; ++column) {
            columns->setSectionResizeMode(column, QHeaderView::Interactive);
        }
        columns->setSectionResizeMode(std::min(2, count - 1), QHeaderView::Stretch);
        // Beside a bar's outcomes the counts keep to their own width, so that the chances
        // keep theirs.
        if (count == 4) {
            columns->resizeSection(1, columnWidth(columns->fontMetrics(), tr("Count")));
            columns->resizeSection(
                3, columnWidth(columns->fontMetrics(), widestBar(columns->fontMetrics())));
        } else if (count > 1) {
            columns->resizeSection(1, columns->defaultSectionSize());
        }
    });
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 4);

    auto* side = new QVBoxLayout;
    side->addWidget(Heading);
    side->addSpacing(4);
    for (QLabel* label : {BestName, BestRight, BestChance, BestBand}) side->addWidget(label);
    side->addSpacing(4);
    for (QLabel* label : {SafeName, SafeRight, SafeChance, SafeBand, Levels})
        side->addWidget(label);
    side->addSpacing(4);
    side->addWidget(ExactNote);
    side->addWidget(Previous);
    side->addWidget(Table, 1);
    auto* sideWidget = new QWidget(this);
    sideWidget->setLayout(side);
    side->setContentsMargins(0, 0, 0, 0);
    sideWidget->setFixedWidth(sideWidth);

    auto* pictures = new QVBoxLayout;
    pictures->setSpacing(2);
    pictures->addWidget(Views);
    pictures->addWidget(Chart, 3);
    pictures->addWidget(HitRates, 2);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(pictures, 1);
    layout->addWidget(sideWidget);
    resize(sideWidget->width() + 480, 520);
    // At its smallest the picture still has room for its whole key.
    setMinimumSize(sideWidget->width() + 370, 440);

    // Esc closes the window as it closes a dialog.
    auto* close = new QAction(this);
    close->setShortcut(Qt::Key_Escape);
    close->setShortcutContext(Qt::WindowShortcut);
    addAction(close);
    connect(close, &QAction::triggered, this, &QWidget::close);

    Chart->setPicture(&engine_.outcomes(), &summary_);
    // The bars follow the picture's width: the table says again which outcomes each holds.
    connect(Chart, &TOutcomeChart::barsChanged, this, [this] {
        model_->update(engine_.outcomes(), summary_, Chart->bins());
        describePicture();
    });
    HitRates->setPicture(&engine_.outcomes(), &summary_);
    // Tab leaves the table and walks the window in screen order, so that a screen reader
    // reaches every line: the view tabs, the pictures told as text, the summary lines. A
    // line without text is hidden, and skipped.
    Table->setTabKeyNavigation(false);
    QWidget* previous = Table;
    for (QWidget* next : std::initializer_list<QWidget*>{
             Views, Chart, HitRates, Heading, BestName, BestRight, BestChance, BestBand, SafeName,
             SafeRight, SafeChance, SafeBand, Levels, ExactNote, Previous}) {
        if (next != Views) {
            next->setFocusPolicy(Qt::TabFocus);
        }
        setTabOrder(previous, next);
        previous = next;
    }
    setFocusProxy(Table);
    // The pictures and lines draw no focus of their own: a sighted learner on the keyboard
    // sees the dotted rectangle around the one Tab reached.
    FocusMark = new TFocusMark(
        this, {Chart, HitRates, Heading, BestName, BestRight, BestChance, BestBand, SafeName,
               SafeRight, SafeChance, SafeBand, Levels, ExactNote, Previous});
}

TOutcomes::~TOutcomes() = default;

void TOutcomes::refresh() {
    if (!isVisible()) {
        shown_.reset();
        return;
    }
    const engine::TrialStatistics& statistics = engine_.statistics().values();
    const engine::OutcomeTally& tally = engine_.outcomes();
    const Shown now{tally.exercise(),
                    tally.total(),
                    engine_.diceCount(),
                    engine_.estimates().best().value(),
                    engine_.estimates().safe().value(),
                    completedLevel_(),
                    statistics.Trials,
                    statistics.CorrectBest,
                    statistics.CorrectSafe,
                    tally.previous() != nullptr ? tally.previous()->hits.size() : 0};
    if (shown_ == now)
        return;
    // A new Best brings its row into view, where its count changes.
    const bool bestMoved = !shown_ || shown_->best != now.best || shown_->exercise != now.exercise;
    shown_ = now;
    summary_ = engine::summariseOutcomes(tally, statistics, now.best, now.safe, now.completedLevel,
                                         engine_.diceCount(), learnersWording());
    showText(Heading, summary_.heading);
    showText(BestName, summary_.bestName);
    showText(BestRight, summary_.bestRight);
    showText(BestChance, summary_.bestChance);
    showText(SafeName, summary_.safeName);
    showText(SafeRight, summary_.safeRight);
    showText(SafeChance, summary_.safeChance);
    showText(BestBand, summary_.bestBand);
    showText(SafeBand, summary_.safeBand);
    showText(Levels, summary_.levels);
    showText(ExactNote, summary_.exactNote);
    showText(Previous, summary_.previous);
    // Free throws have no share at or below and no hit rates.
    Views->setVisible(now.exercise != 0);
    HitRates->setVisible(now.exercise != 0);
    describePicture();
    model_->update(tally, summary_, Chart->bins());
    if (bestMoved && summary_.best)
        Table->scrollTo(model_->index(*summary_.best - tally.lowest(), 0),
                        QAbstractItemView::PositionAtCenter);
    Chart->changed();
    HitRates->changed();
}

void TOutcomes::describePicture() {
    std::string text = summary_.heading;
    if (summary_.best)
        text += ", " + summary_.bestName;
    if (summary_.safe)
        text += ", " + summary_.safeName;
    QString shown = qs(text);
    if (Chart->view() == TOutcomeChart::View::AtOrBelow && summary_.safe &&
        !summary_.safeRight.empty()) {
        // The hit rate without its "Safe right: ", whatever the words before the colon.
        shown +=
            tr("; at or below Safe: %1")
                .arg(qs(summary_.safeRight.substr(summary_.safeRight.find(':') + 1)).trimmed());
    }
    const engine::OutcomeBins& bins = Chart->bins();
    if (Chart->view() == TOutcomeChart::View::Counts && engine_.outcomes().exercise() != 0 &&
        bins.width > 1) {
        shown += tr("; %1 outcomes to a bar, the first holding %2 to %3, the next %4 to %5")
                     .arg(bins.width)
                     .arg(bins.lowOf(0))
                     .arg(bins.highOf(0))
                     .arg(bins.lowOf(1))
                     .arg(bins.highOf(1));
    }
    if (Chart->accessibleDescription() != shown)
        Chart->setAccessibleDescription(shown);
    const QString rates = qs(summary_.bestRight + "; " + summary_.safeRight +
                             (summary_.bestBand.empty() ? "" : "; " + summary_.bestBand) +
                             (summary_.safeBand.empty() ? "" : "; " + summary_.safeBand));
    if (HitRates->accessibleDescription() != rates)
        HitRates->setAccessibleDescription(rates);
}

void TOutcomes::placeBeside(const QWidget* other) {
    const QRect beside = other->frameGeometry();
    moveInsideScreen(*this, *other, QPoint(beside.right() + 8, beside.top()));
}

// The window already counts as visible when this event arrives, so refresh() does its work; if
// nothing has changed since the last snapshot it returns early.
void TOutcomes::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
}
