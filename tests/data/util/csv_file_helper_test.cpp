/*
 * Saves, parses and sorts small tables as CSV text, then copies one row onto an object's fields.
 * Saving quotes cells, but reading cuts at every comma, so a saved table need not read back the
 * same. Tile is the object that gets overwritten, its fields found by the names given in Describe.
 */
#include "data/util/csv_file_helper.h"

#include <gmock/gmock.h>

#include "platform/core/file.h"
#include "support/log_capture.h"
#include "support/paths.h"

namespace CSVFileHelper {
namespace {

using testing::ElementsAre;

// The defaults differ from the cells used below, so an untouched field shows. FieldsAre compares
// in declaration order, so keep the order of the fields.
struct Tile {
    std::string name = "plain";
    int floor = 1;
    int score = 2;
    float delay = 1;
    bool solid = false;
    double weight = 3;

    static void Describe(Core::TypeBuilder<Tile>& type) {
        type.Field("name", &Tile::name).Field("floor", &Tile::floor).Field("score", &Tile::score);
        type.Field("delay", &Tile::delay).Private().Field("solid", &Tile::solid).Field("weight", &Tile::weight);
    }
};

TEST(CSVFileHelper, SavingQuotesCellsThatReadingThenSplitsBlindly) {
    Core::TextTable table;
    table.AddColumn("a");
    table.AddRow({"\"hi\""});
    table.AddColumn("b");
    table.AddRow({"x,y"});
    table.SetCell(1, 1, "2");
    const Testing::TempFolder folder;
    const auto path = folder.Path() / "new" / "table.csv";

    SaveCSV(table, path);

    EXPECT_EQ(Core::File::ReadBytes(path), Core::ToBytes("\uFEFFa,b\n\"\"\"hi\"\"\",\n\"x,y\",2\n"));
    const Core::TextTable read = CSV2DataTableByPath(path);
    EXPECT_THAT(read.Columns(), ElementsAre("a", "b"));
    // The saved line "x,y",2 is cut into three pieces, and with two columns the third piece, 2, is
    // dropped.
    EXPECT_THAT(read.Row(1), ElementsAre("\"x", "y\""));
}

TEST(CSVFileHelper, RowsKeepTheirOrderWhileTheViewSortsThem) {
    // The blank line and the text after the lone \r yield no row.
    const std::string text = "id,b\r\nz,1,extra\r,skipped\n\nm";
    Core::TextTable table = CSV2DataTable(text);
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_THAT(table.Row(0), ElementsAre("z", "1"));
    EXPECT_EQ(table.Cell(1, "b"), "");
    EXPECT_EQ(table.viewSort, "id asc");
    // The view holds row indexes: "m" at 1 sorts before "z" at 0, while the rows stay put.
    EXPECT_THAT(table.View(), ElementsAre(1, 0));
    table.viewSort = "b desc";
    EXPECT_THAT(table.View(), ElementsAre(0, 1));

    EXPECT_THAT(CSV2Array(text), ElementsAre(ElementsAre("id", "b"), ElementsAre("z", "1", "extra"), ElementsAre("m")));
    EXPECT_EQ(CSV2DataTable("a,b\r\n").viewSort, "");
    EXPECT_EQ(CSV2DataTable("").RowCount(), 0);
    EXPECT_THROW(CSV2DataTable("a,a"), Core::ArgumentError);
}

TEST(CSVFileHelper, OverrideObjectSetsWhatConvertsAndLogsTheRest) {
    // The empty name cell and the unmatched Floor are passed over silently. The double weight
    // keeps 3 and is logged, although its cell is a number.
    const Core::TextTable table = CSV2DataTable("floor,name,score,delay,solid,weight,Floor\n12,,twelve,0.5, TRUE ,4,9");
    Testing::LogCapture log;
    Tile tile;

    OverrideObject(table, Core::Instance::Of(tile), 0);

    EXPECT_THAT(tile, testing::FieldsAre("plain", 12, 2, 0.5F, true, 3));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("can't override value : score", "can't override value : weight"));
    EXPECT_THROW(OverrideObject(table, Core::Instance::Of(tile), 1), Core::IndexError);
}

}  // namespace
}  // namespace CSVFileHelper
