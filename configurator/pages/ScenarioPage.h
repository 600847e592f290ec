#pragma once

#include "configimage/ScenarioPage.h"
#include "configurator/Texts.h"
#include "configurator/pages/PagePanel.h"

#include <QPlainTextEdit>
#include <QTableWidget>

namespace zmv::configurator {

// Page 41: the control scenarios (Panel12). The grid's row 0 and column 0
// stay fixed while the steps scroll: the header row above the columns shows
// the pulse diagram of the selected row, the header column the row labels.
class ScenarioPage : public PagePanel {
    Q_OBJECT
public:
    explicit ScenarioPage(QWidget *parent);

    QTableWidget *StringGrid2;
    QPlainTextEdit *Memo2; // the help text below the grid

    // On entering the page: the grid's size, title and first cell; the texts
    // the rules compare with.
    void PrepareGrid(const FormTexts &texts);
    // The rules of the grid.
    bool StringGrid2CellEditable(int row, int column) const;
    void StringGrid2SetEditText(int row);
    void StringGrid2DblClick();
    void StringGrid2TopLeftChanged();
    // Redraws the pulse diagram of the selected row.
    void StringGrid2DrawDiagram();
    // The first visible non-fixed column.
    int LeftCol() const;
    config::ScenarioRow Row(int row) const;
    const config::ScenarioTexts &GridTexts() const { return texts_; }

private:
    void setRow(int row, const config::ScenarioRow &cells);
    void showRowLabel(QTableWidgetItem *item);

    config::ScenarioTexts texts_;
    QLabel *corner_ = nullptr; // the fixed top-left cell
};

} // namespace zmv::configurator
