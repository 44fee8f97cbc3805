/*
 * Checks the geometry of layout items and the recycling of list rows against numbers worked out by
 * hand. The first tests declare an item, change the window or the language, and read the item's
 * place and size. The list tests feed rows to a ListScrollHandler and scroll its inner view
 * through contentY; RowMaker counts the views created and SampleRows gives every row its own data,
 * which together show whether views are reused correctly.
 */
#include "ui/layout/safe_area.h"
#include "ui/lists/list_scroll_handler.h"
#include "ui/ui_test.h"

namespace zelmora::ui {
namespace {

using Layout = UiTest;

TEST_F(Layout, TheSafeAreaAvoidsTheNotchButNotTheBottomAndAnExemptPanelReachesTheTop) {
  Installation.Desktop.Display().SetSafeAreaInsets({0, 0.05, 0, 0.02});
  auto* area = Declare<SafeArea>("SafeArea { ExemptSafeArea { objectName: 'Header'; height: 200 } }");
  Resize(TallPhone);
  // The top inset is 0.05 of the height 2520, or 126. The bottom inset of 0.02 is ignored, so the
  // area still ends at 2520. The header moves up by the same 126 and grows from 200 to 326,
  // keeping its lower edge.
  EXPECT_DOUBLE_EQ(area->y(), 126);
  EXPECT_DOUBLE_EQ(area->y() + area->height(), 2520);
  EXPECT_DOUBLE_EQ(Find(u"Header"_s)->y(), -126);
  EXPECT_DOUBLE_EQ(Find(u"Header"_s)->height(), 326);
}

TEST_F(Layout, GridCellsFillTheGridAndABackgroundIsNeverTooNarrow) {
  const auto* grid =
      Declare("GridSizeFixer { width: 320; height: 620; columns: 3; spacing: 10; Repeater { model: 7; Item {} } }");
  // Two gaps of 10 leave 300 for three columns, so 100 each. Seven items need three rows, and 620
  // less two gaps gives 200 each.
  EXPECT_EQ(grid->property("cellWidth"), 100);
  EXPECT_EQ(grid->property("cellHeight"), 200);
  EXPECT_DOUBLE_EQ(Declare("MinimumWidthFixer { source: 'common/coin' }")->width(), 1080);
}

TEST_F(Layout, AMirroredLayoutTurnsWithTheLanguage) {
  Declare("Mirrored { width: 500; Item { objectName: 'Head'; width: 100; anchors.left: parent.left } }");
  EXPECT_EQ(Find(u"Head"_s)->x(), 0);
  GameLocalization::SetLanguage(LanguageCode::Fa);
  // Anchored left, but mirrored: 500 less its own width of 100.
  EXPECT_EQ(Find(u"Head"_s)->x(), 400);
}

struct RowMaker : IListScrollViewFactory {
  ListScrollView* Create(QQuickItem* parent) override {
    ++Made;
    auto* row = AddComponent<ListScrollView>(parent);
    // The tests find the rows by this name.
    row->setObjectName(u"Row"_s);
    row->setHeight(100);
    return row;
  }

  int Made = 0;
};

/// Rows of 100 for a list, each with data of its own.
struct SampleRows {
  explicit SampleRows(std::size_t count) : Rows(count) {
    Sample.setHeight(100);
    // All rows point to the one Sample for their measure, so this struct must live as long as a
    // list uses its rows.
    for (auto& row : Rows) row = {std::make_shared<IListScrollData>(), &Sample};
  }

  ListScrollView Sample;
  std::vector<ListScrollData> Rows;
};

TEST_F(Layout, ALongListReusesTheViewsOfRowsOutOfSight) {
  auto* list = Declare<ListScroller>("RecyclingList { width: 900; height: 450; spacing: 0 }");
  RowMaker maker;
  const SampleRows sample(1000);
  const auto& rows = sample.Rows;
  // Checks that five views cover the places from first on, and that each carries the data of its
  // place, moved along by the rows removed before it.
  const auto expectInSight = [&](std::size_t first, std::size_t removed) {
    const auto views = FindAll(u"Row"_s);
    EXPECT_EQ(views.size(), 5);
    for (auto* view : views) {
      const auto place = static_cast<std::size_t>(view->y() / 100);
      EXPECT_THAT(place, testing::AllOf(testing::Ge(first), testing::Lt(first + 5)));
      EXPECT_EQ(static_cast<ListScrollView*>(view)->Data(), rows[place + removed].Data);
    }
  };

  ListScrollHandler handler(*list, maker);
  handler.AddData(rows);
  // The view shows 50020 to 50470, which touches rows 500 to 504.
  list->property("view").value<QObject*>()->setProperty("contentY", 50'020);
  expectInSight(500, 0);
  handler.RemoveData({rows[0]});
  expectInSight(0, 1);
  // Five views served both ends of the list, so none was made after the first five.
  EXPECT_EQ(maker.Made, 5);
}

TEST_F(Layout, AListShowsItsScrollMarkOnlyWhenItsRowsDoNotFit) {
  // Four rows of 100 with three gaps of 16 between them fill the view exactly.
  auto* list = Declare<ListScroller>("RecyclingList { width: 900; height: 448; spacing: 16 }");
  RowMaker maker;
  const SampleRows sample(5);
  const auto& rows = sample.Rows;
  auto* view = list->property("view").value<QObject*>();

  ListScrollHandler handler(*list, maker);
  handler.AddData({rows.begin(), rows.begin() + 4});
  EXPECT_DOUBLE_EQ(view->property("contentHeight").toReal(), 448);
  EXPECT_FALSE(IsShown(u"ScrollMark"_s));
  // The fifth row brings the content to 564, which no longer fits in 448.
  handler.AddData({rows[4]});
  EXPECT_TRUE(IsShown(u"ScrollMark"_s));
  // Scrolled to the end, the list goes back to its top once the rows fit again.
  view->setProperty("contentY", 116);
  // The scroll position before this, 116, was the very end: 564 less 448. Four rows fit again, so
  // it must return to 0.
  handler.RemoveData({rows[0]});
  EXPECT_DOUBLE_EQ(view->property("contentY").toReal(), 0);
  EXPECT_FALSE(IsShown(u"ScrollMark"_s));
  handler.RemoveData({rows.begin() + 1, rows.end()});
  EXPECT_DOUBLE_EQ(view->property("contentHeight").toReal(), 0);
}

}  // namespace
}  // namespace zelmora::ui
