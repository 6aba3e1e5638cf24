// The discrete-event simulation and its generator.
#include "lumo/simulation.h"

#include <vector>

#include "lumo/generator.h"
#include "support/hostfixture.h"

namespace {

// Two kinds of event probe the simulation: one appends its number to this shared list, the other
// puts itself back on the schedule and notes each firing time. Tests that read the list clear it
// first, since it outlives each of them. The later tests check the random generator and then the
// host's own simulation, where setting the clock and running the due events are separate steps.
std::vector<int> fired;

struct marker : event {
  explicit marker(int n) : number(n) {}
  int operator()() override {
    fired.push_back(number);
    return 0;
  }
  int number;
};

// Reschedules itself from inside its own firing, as the scenes do.
struct repeater : event {
  repeater(simulation& s, double d) : sim(s), delay(d) {}
  int operator()() override {
    ++count;
    times.push_back(sim.time());
    // The event leaves the schedule before it goes back in. The new delay counts from the time of
    // this firing, so a delay of 2 started at 0 gives 0, 2, 4, 6.
    sim.passivate(this);
    sim.schedule(this, delay);
    return 0;
  }
  simulation& sim;
  double delay;
  int count = 0;
  std::vector<double> times;
};

TEST(simulation, firesbyduetimethenbyorderofscheduling) {
  fired.clear();
  simulation s;
  marker a(1), b(2), c(3), d(4);
  s.schedule(&a, 2.0);
  s.schedule(&b, 1.0);
  s.schedule(&c, 2.0);
  s.schedule(&d, 0.0);
  EXPECT_EQ(s.run(1.5), 2);
  EXPECT_EQ(fired, (std::vector<int>{4, 2}));
  // Time moves to the end of the run even though the last firing was at 1.0.
  EXPECT_DOUBLE_EQ(s.time(), 1.5);
  s.run(10.0);
  // Events 1 and 3 are both due at 2.0, so the one scheduled first goes first.
  EXPECT_EQ(fired, (std::vector<int>{4, 2, 1, 3}));
}

TEST(simulation, passivatecancelsandreschedulingfromthefiringkeepsitgoing) {
  simulation s;
  repeater r(s, 2.0);
  s.schedule(&r, 0.0);
  s.run(7.0);
  EXPECT_EQ(r.count, 4);
  EXPECT_EQ(r.times, (std::vector<double>{0.0, 2.0, 4.0, 6.0}));
  double due = 0;
  ASSERT_TRUE(s.pending(&r, &due));
  EXPECT_DOUBLE_EQ(due, 8.0);
  EXPECT_EQ(s.passivate(&r), 1);
  EXPECT_FALSE(s.pending(&r));
  EXPECT_EQ(s.passivate(&r), 0);
  s.run(100.0);
  EXPECT_EQ(r.count, 4);
}

TEST(simulation, aneventreschedulingatzerocannothangarun) {
  simulation s;
  repeater r(s, 0.0);
  s.schedule(&r, 0.0);
  // With no delay the due time never passes 1.0, so only the firing limit ends the run.
  EXPECT_EQ(s.run(1.0), simulation::maxfirings);
}

TEST(simulation, catchesupaminuteexactlyandajumpwithonefiring) {
  simulation s;
  repeater r(s, 2.0);
  s.schedule(&r, 0.0);
  // Up to catchup behind, every firing happens at its own due time.
  EXPECT_EQ(s.run(simulationcatchup), 31);
  // Firings at 0, 2, and so on up to 60 make 31, both ends included.
  EXPECT_DOUBLE_EQ(r.times.back(), simulationcatchup);
  // Far behind, the event fires once, from the time run up to, and goes on from there.
  r.times.clear();
  EXPECT_EQ(s.run(1e9), 1);
  EXPECT_EQ(r.times, (std::vector<double>{1e9}));
  // The next firings fall at 2 and 4 past the jump; the one at 6 lies beyond this run.
  EXPECT_EQ(s.run(1e9 + 5.0), 2);
  EXPECT_EQ(r.times, (std::vector<double>{1e9, 1e9 + 2.0, 1e9 + 4.0}));
}

TEST(simulation, eventsfarbehindstillfireinorder) {
  fired.clear();
  simulation s;
  marker a(1), b(2), c(3);
  s.schedule(&a, 30.0);
  s.schedule(&b, 10.0);
  s.schedule(&c, 1e9 - 1.0);
  EXPECT_EQ(s.run(1e9), 3);
  EXPECT_EQ(fired, (std::vector<int>{2, 1, 3}));
}

// Cancelling an event anywhere in the queue leaves every other one to fire in its order, and
// the one moved into its place can be cancelled in turn; scheduling a pending event moves it,
// also from another simulation; no event is no firing. The events stand in an array, so that
// the queue holds events at addresses below and above the one cancelled.
TEST(simulation, cancelsormovesanyeventandkeepstheothersinorder) {
  fired.clear();
  simulation s, other;
  marker m[] = {marker{1}, marker{2}, marker{3}, marker{4}, marker{5}, marker{6}};
  marker g(7);
  for (marker& each : m) EXPECT_EQ(s.schedule(&each, each.number), 1);
  EXPECT_EQ(s.passivate(&m[0]), 1);  // the earliest, with the last moved into its place
  EXPECT_EQ(s.passivate(&m[5]), 1);
  EXPECT_EQ(s.passivate(&m[2]), 1);  // one in the middle
  EXPECT_FALSE(s.pending(&m[2]));
  double due = 0;
  EXPECT_TRUE(s.pending(&m[3], &due));
  EXPECT_EQ(due, 4.0);
  EXPECT_EQ(s.schedule(&m[1], 7.0), 1);
  EXPECT_EQ(other.schedule(&g, 1.0), 1);
  EXPECT_EQ(s.schedule(&g, 0.5), 1);
  EXPECT_EQ(other.size(), 0u) << "g moved from the other simulation";
  EXPECT_EQ(s.schedule(nullptr, 1.0), 0);
  EXPECT_EQ(s.size(), 4u);
  EXPECT_EQ(s.run(10.0), 4);
  EXPECT_EQ(fired, (std::vector<int>{7, 4, 5, 2}));
  EXPECT_EQ(other.run(10.0), 0);
  // The earliest cancelled, and nothing after it: the queue is ordered again at once.
  fired.clear();
  for (int i : {0, 1, 2}) other.schedule(&m[i], m[i].number);
  other.passivate(&m[0]);
  other.run(20.0);
  EXPECT_EQ(fired, (std::vector<int>{2, 3}));
}

// A run started from inside a firing moves the clock on to where it runs up to, as any run
// does; the outer run then goes no further back.
struct nestedrun : event {
  explicit nestedrun(simulation& s) : sim(s) {}
  int operator()() override { return sim.run(5.0); }
  simulation& sim;
};

TEST(simulation, arunfromafiringmovestheclock) {
  simulation s;
  nestedrun inner(s);
  s.schedule(&inner, 1.0);
  EXPECT_EQ(s.run(3.0), 1);
  EXPECT_EQ(s.clock(), 5.0);
}

TEST(simulation, adestroyedeventleavesitssimulation) {
  simulation s;
  {
    marker gone(1);
    s.schedule(&gone, 1.0);
    EXPECT_EQ(s.size(), 1u);
  }
  // The marker's destruction takes it off the schedule, so the run below has no dangling pointer
  // to call.
  EXPECT_EQ(s.size(), 0u);
  EXPECT_EQ(s.run(5.0), 0);
}

TEST(generator, isseededandexponentialhasitsmean) {
  generator a(7), b(7);
  double sum = 0;
  for (int i = 0; i < 20000; ++i) {
    double x = a.exponential(5.0);
    // Equal seeds must give the identical sequence, hence exact comparison.
    EXPECT_EQ(x, b.exponential(5.0));
    ASSERT_GE(x, 0.0);
    sum += x;
  }
  // The standard error is about 5 / sqrt(20000) = 0.035, so 0.2 leaves a wide margin.
  EXPECT_NEAR(sum / 20000, 5.0, 0.2);
  std::vector<int> seen(3, 0);
  for (int i = 0; i < 300; ++i) {
    int n = a.between(0, 2);
    ASSERT_GE(n, 0);
    ASSERT_LE(n, 2);
    ++seen[n];
  }
  for (int n : seen) EXPECT_GT(n, 0);
}

using hostclock = hostfixture;

TEST_F(hostclock, theclockdrivestimeandthesimulation) {
  repeater r(dvscene::hostsimulation(), 1.0);
  dvscene::hostsimulation().schedule(&r, 0.0);
  host::clock(2.5);
  EXPECT_DOUBLE_EQ(dxscene::dxtime(), 2.5);
  EXPECT_DOUBLE_EQ(dxscene::now(), 2.5);
  EXPECT_EQ(host::run(), 3);
  EXPECT_EQ(r.times, (std::vector<double>{0.0, 1.0, 2.0}));
  dvscene::hostsimulation().passivate(&r);
}

TEST_F(hostclock, schedulingcountsfromtheclockoutsideafiring) {
  marker late(1);
  host::clock(30.0);
  dvscene::hostsimulation().schedule(&late, 20.0);
  double due = 0;
  ASSERT_TRUE(dvscene::hostsimulation().pending(&late, &due));
  // No run has happened since the clock moved, yet the delay counts from 30: 30 + 20 = 50.
  EXPECT_DOUBLE_EQ(due, 50.0);
  dvscene::hostsimulation().passivate(&late);
}

TEST_F(hostclock, intervalsandfraction) {
  auto* scene = new dxscene();
  EXPECT_EQ(scene->fraction(), 0.0f) << "no timed run";
  host::clock(10.0);
  scene->interval(dxscene::now(), 150.0);
  host::clock(85.0);
  EXPECT_FLOAT_EQ(scene->fraction(), 0.5f);
  host::clock(500.0);
  EXPECT_FLOAT_EQ(scene->fraction(), 1.0f);
  host::clock(0.0);
  EXPECT_FLOAT_EQ(scene->fraction(), 0.0f);
  scene->end(20.0);
  host::clock(5.0);
  EXPECT_FLOAT_EQ(scene->fraction(), 0.25f);
  host::clock(35.0);  // one and a half runs on
  EXPECT_FLOAT_EQ(scene->fraction(), 1.0f);
  scene->interval(35.0, 0.5);  // a run shorter than a second
  host::clock(35.25);
  EXPECT_FLOAT_EQ(scene->fraction(), 0.5f);
  scene->interval(45.0, -5.0);  // a run of no length, before its start
  EXPECT_EQ(scene->fraction(), 0.0f);
}

}  // namespace
