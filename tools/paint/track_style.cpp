// Fish tracks: a smooth curve through a few given points, walked in even steps and written as the client's track
// file, each step with its heading. The curve must start and end off the screen, so that a fish swims in and out.
#include <charconv>
#include <cmath>
#include <sstream>

#include "styles.h"

namespace paint {
namespace {

// Track files are laid out on this screen, y up.
constexpr double kScreenWidth = 1136;
constexpr double kScreenHeight = 640;

struct Point {
  double x = 0;
  double y = 0;
};

std::vector<Point> ThroughPoints(const SourceLine& line) {
  std::vector<Point> points;
  std::istringstream words(line.Text("through"));
  std::string word;
  while (words >> word) {
    const std::size_t comma = word.find(',');
    Point point;
    const char* end = word.data() + word.size();
    const auto x = std::from_chars(word.data(), word.data() + std::min(comma, word.size()), point.x);
    const auto y = comma == std::string::npos ? x : std::from_chars(word.data() + comma + 1, end, point.y);
    if (comma == std::string::npos || x.ec != std::errc() || x.ptr != word.data() + comma || y.ec != std::errc() ||
        y.ptr != end) {
      line.Fail("through= takes points X,Y separated by blanks, not " + word);
    }
    points.push_back(point);
  }
  if (points.size() < 2) {
    line.Fail("a track goes through= two points or more");
  }
  return points;
}

// A Catmull-Rom curve through the points: it passes through every one and turns smoothly; the ends go on
// straight.
Point CurveAt(const std::vector<Point>& p, std::size_t segment, double t) {
  const std::size_t n = p.size();
  const Point p1 = p[segment];
  const Point p2 = p[segment + 1];
  const Point p0 = segment > 0 ? p[segment - 1] : Point{2 * p1.x - p2.x, 2 * p1.y - p2.y};
  const Point p3 = segment + 2 < n ? p[segment + 2] : Point{2 * p2.x - p1.x, 2 * p2.y - p1.y};
  const double t2 = t * t;
  const double t3 = t2 * t;
  auto blend = [&](double a, double b, double c, double d) {
    return 0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3);
  };
  return {blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)};
}

bool OffScreen(const Point& p, double margin) {
  return p.x < -margin || p.x > kScreenWidth + margin || p.y < -margin || p.y > kScreenHeight + margin;
}

// The heading from a to b in whole degrees, clockwise from straight up, 0 to 359.
int Heading(const Point& a, const Point& b) {
  const double degrees = std::atan2(b.x - a.x, b.y - a.y) * 180 / M_PI;
  const int whole = static_cast<int>(std::lround(degrees));
  return (whole % 360 + 360) % 360;
}

}  // namespace

std::vector<Output> PaintTrack(const SourceLine& line, const Palette&) {
  line.Only({"through", "step", "margin"});
  if (line.width != 0) {
    line.Fail("a track has no size; write -");
  }
  const std::vector<Point> through = ThroughPoints(line);
  const double step = line.Number("step", 5);
  const double margin = line.Number("margin", 100);
  if (step < 1 || step > 50) {
    line.Fail("step must be 1 to 50");
  }
  if (!OffScreen(through.front(), margin) || !OffScreen(through.back(), margin)) {
    line.Fail("a track starts and ends at least margin= off the screen");
  }
  // The curve finely cut, then walked in even steps along its length.
  std::vector<Point> fine;
  constexpr int kCuts = 400;
  for (std::size_t segment = 0; segment + 1 < through.size(); ++segment) {
    for (int i = 0; i < kCuts; ++i) {
      fine.push_back(CurveAt(through, segment, static_cast<double>(i) / kCuts));
    }
  }
  fine.push_back(through.back());
  std::vector<Point> steps{fine.front()};
  double carried = 0;
  for (std::size_t i = 1; i < fine.size(); ++i) {
    const Point a = fine[i - 1];
    const Point b = fine[i];
    const double piece = std::hypot(b.x - a.x, b.y - a.y);
    double at = 0;
    while (carried + (piece - at) >= step) {
      at += step - carried;
      carried = 0;
      steps.push_back({a.x + (b.x - a.x) * at / piece, a.y + (b.y - a.y) * at / piece});
    }
    carried += piece - at;
  }
  bool seen = false;
  for (const Point& p : steps) {
    seen = seen || !OffScreen(p, -step);
  }
  if (steps.size() < 2 || !seen) {
    line.Fail("a track crosses the screen");
  }
  std::ostringstream file;
  file << "track " << line.name << ", " << steps.size() << " steps of " << step << "\n0,0,0\nx,y,heading,step\n";
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const int heading = i + 1 < steps.size() ? Heading(steps[i], steps[i + 1]) : Heading(steps[i - 1], steps[i]);
    file << '(' << std::lround(steps[i].x) << ',' << std::lround(steps[i].y) << ',' << heading << ',' << i << ")\n";
  }
  return {Output{line.name, nullptr, file.str(), {}}};
}

}  // namespace paint
