/*
 * Writes the legend as one group of SVG elements, top to bottom. DrawLegend calls the sections in
 * the order they appear; each draws at the current row and then moves it down, so the order of
 * calls is the layout. A sample is drawn first, and Item then puts its meaning beside it and goes
 * to the next row. Captions widen the measured width, and Finish closes the group and hands over
 * the markup with its size.
 */
#include "rally/drawing/svg_legend.h"

#include <algorithm>
#include <cmath>

#include "rally/drawing/fault_line_mark.h"
#include "rally/drawing/label_grid.h"
#include "rally/drawing/svg_number.h"
#include "rally/drawing/svg_path.h"
#include "rally/map_checks/fault_text.h"
#include "rally/scoring/train_kind.h"

namespace rally::drawing {

namespace {

// Leaves room between the participants' circles, which are 14 pixels across.
constexpr double kRow = 18;
constexpr double kTextSize = 11;
constexpr double kTitleSize = 14;
constexpr double kSampleWidth = 34;
constexpr double kCaptionIndent = kSampleWidth + 8;

// 1, 2 or 5 times a power of ten, drawn between 60 and 150 pixels.
double ScaleBarKm(double pxPerKm) {
  // The greatest power of ten no longer than 60 pixels: at 4 pixels per km, 60 / 4 = 15 gives 10
  // km. Steps 1 and 2 then draw 40 and 80 pixels, so the bar is 20 km. The scale must be above
  // zero.
  double km = std::pow(10.0, std::floor(std::log10(60.0 / pxPerKm)));
  for (const double step : {1.0, 2.0, 5.0, 10.0}) {
    if (step * km * pxPerKm >= 60) return step * km;
  }
  // Reached when rounding leaves even the step of 10 a hair under 60.
  return 10 * km;
}

// Row by row down from the corner, minding the widest row.
class LegendWriter {
 public:
  explicit LegendWriter(Point corner) : x_(corner.X), top_(corner.Y), row_(corner.Y) {
    SvgElement("g").Set("font-size", kTextSize).Set("fill", "#000").Open(out_);
  }

  void Title(const std::string& title) {
    row_ += kTitleSize;
    Caption(0, 0, title, kTitleSize, "bold");
    row_ += 10;
  }

  // North: an arrow with the Czech letter S (sever).
  void North() {
    row_ += 8;
    // Tip at the top, a notch 6 pixels deep in the base.
    Path(PathData().MoveTo({x_ + 8, row_}).Line(6, 22).Line(-6, -6).Line(-6, 6).Close())
        .Set("fill", "#000")
        .Write(out_);
    Caption(20, 14, "S (sever)");
    row_ += 30;
  }

  void ScaleBar(double pxPerKm) {
    const double km = ScaleBarKm(pxPerKm);
    const double length = km * pxPerKm;
    row_ += 6;
    // A bar with a 6 pixel tick rising at either end.
    Path(PathData().MoveTo({x_, row_}).Vertical(6).Horizontal(length).Vertical(-6))
        .Set("fill", "none")
        .Set("stroke", "#000")
        .Set("stroke-width", 1.5)
        .Write(out_);
    Caption(length + 6, 8, Num(km) + " km");
    row_ += 24;
  }

  void Marks(const std::set<MapFaultKind>& faultKinds) {
    Circle({x_ + kSampleWidth / 2, row_}, 3).Set("fill", "#222").Write(out_);
    Item("stanice");
    SampleLine().Set("stroke", "#8A8A8A").Set("stroke-width", 1.5).Write(out_);
    Item("spoj, číslo je délka v km");
    for (const MapFaultKind kind : faultKinds) {
      DrawFaultLine(out_, kind, {x_, row_}, {x_ + kSampleWidth, row_});
      // The one-way arrow, as on the map.
      if (kind == MapFaultKind::NotMutual)
        Path(PathData().MoveTo({x_ + kSampleWidth, row_}).Line(-9, -4).Vertical(8).Close())
            .Set("fill", "#E07000")
            .Write(out_);
      Item(FaultKindText(kind));
    }
  }

  void Routes(const std::vector<std::string>& participants) {
    row_ += 6;
    Caption(0, 4, "Trasy účastníků", kTextSize, "bold");
    row_ += kRow;
    for (const scoring::TrainClass& trainClass : scoring::kTrainClasses) {
      SampleLine()
          .Set("stroke", trainClass.DrawingColour)
          .Set("stroke-width", 4)
          .Set("stroke-opacity", "0.75")
          .Write(out_);
      Item(std::string(trainClass.Letters()));
    }
    for (std::size_t k = 0; k < participants.size(); ++k) {
      const Point centre{x_ + kSampleWidth / 2, row_};
      Circle(centre, 7).Set("fill", "#FFF").Set("stroke", "#000").Write(out_);
      // The baseline lies 3.5 below the centre so that digits of size 9 sit in the middle of the
      // circle.
      Text({centre.X, row_ + 3.5})
          .Set("font-size", 9)
          .Set("text-anchor", "middle")
          .Write(out_, XmlText::FromUtf8(std::to_string(k + 1)));
      Item(participants[k]);
    }
  }

  // The markup is moved out, so this is the writer's last call. The height runs to the row after
  // the last item.
  SvgBlock Finish() {
    CloseElement(out_, "g");
    return {std::move(out_), width_, row_ - top_};
  }

 private:
  SvgElement SampleLine() const { return Line({x_, row_}, {x_ + kSampleWidth, row_}); }

  // The meaning of the sample just drawn on this row.
  void Item(const std::string& text) {
    Caption(kCaptionIndent, 4, text);
    row_ += kRow;
  }

  void Caption(double indent, double down, const std::string& utf8, double size = kTextSize,
               const char* weight = nullptr) {
    SvgElement text = Text({x_ + indent, row_ + down});
    text.Set("font-size", size);
    if (weight != nullptr) text.Set("font-weight", weight);
    text.Write(out_, XmlText::FromUtf8(utf8));
    // Measured from the corner, not from the picture's edge: an item whose text takes 50 pixels
    // needs 42 + 50 = 92.
    width_ = std::max(width_, indent + TextWidth(utf8, size));
  }

  std::string out_;
  const double x_, top_;
  double row_;
  double width_ = 0;
};

}  // namespace

SvgBlock DrawLegend(const LegendContent& content, Point corner) {
  LegendWriter legend(corner);
  if (!content.Title.empty()) legend.Title(content.Title);
  legend.North();
  legend.ScaleBar(content.PxPerKm);
  legend.Marks(content.FaultKinds);
  if (content.Routes) legend.Routes(content.Participants);
  return legend.Finish();
}

}  // namespace rally::drawing
