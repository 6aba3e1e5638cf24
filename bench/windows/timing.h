// Timing helpers of the drawing's benchmark: waiting for the device, the median time of a
// frame over several runs, a time written for the table.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/d3d9.h"

constexpr int runs = 7;
constexpr int framesperrun = 200;

// Waits until the device has done everything asked of it so far.
inline void finished(IDirect3DDevice9* device) {
  IDirect3DQuery9* query = nullptr;
  if (FAILED(device->CreateQuery(D3DQUERYTYPE_EVENT, &query)) || !query) return;
  query->Issue(D3DISSUE_END);
  while (query->GetData(nullptr, 0, D3DGETDATA_FLUSH) == S_FALSE) {
  }
  query->Release();
}

// The time of one frame, in microseconds, over one run of framesperrun frames.
template <class work>
double onerun(work&& frame) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < framesperrun; ++i) frame();
  const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
  return took.count() / framesperrun;
}

inline double middle(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The median time of one frame, in microseconds.
template <class work>
double median(work&& frame) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) times.push_back(onerun(frame));
  return middle(times);
}

inline std::string shown(double microseconds) {
  char text[32];
  if (microseconds >= 1000)
    std::snprintf(text, sizeof text, "%.2f ms", microseconds / 1000);
  else
    std::snprintf(text, sizeof text, "%.1f us", microseconds);
  return text;
}
