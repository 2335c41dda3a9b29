// What the cloud device-testing service answers: its apps, its builds and the app-profiling data
// of a session. Members are matched ignoring case; a text field takes a text, a number or a flag.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/data/fields.h"
#include "platform/core/data/json_text.h"

namespace tessary::automation {

struct AppAttributes {
  std::string app_id;
  void Describe(Fields& f);
};

struct BuildData {
  std::string name;
  std::string hashed_id;
  std::string duration;
  std::string status;
  void Describe(Fields& f);
};

struct BuildAttributes {
  BuildData automation_build;
  void Describe(Fields& f);
};

struct Units {
  std::string app_size, app_start_time, cpu, mem, batt, diskio, networkio, ui_rendering,
      screen_load;
  void Describe(Fields& f);
};

struct Metadata {
  std::string device, os_version, created_at;
  void Describe(Fields& f);
};

struct Data {
  Units units;
  JsonObject apps;  // every member but "units", in the answer's order, unread
  void Describe(Fields& f);
};

struct DetectedIssue {
  std::string type, title, subtitle, link, current, recommended, unit;
  void Describe(Fields& f);
};

struct Cpu {
  std::string avg, max, cpu_usage_data;
  void Describe(Fields& f);
};

struct Mem {
  std::string avg, max, mem_usage_data;
  void Describe(Fields& f);
};

struct Batt {
  std::string total_batt_usage, total_batt_usage_pct, batt_usage_data;
  void Describe(Fields& f);
};

struct Diskio {
  int total_reads = 0;
  int total_writes = 0;
  std::string disk_usage_data;
  void Describe(Fields& f);
};

struct Networkio {
  std::string total_upload, total_download, network_usage_data;
  void Describe(Fields& f);
};

struct UiRendering {
  std::string slow_frames_pct, frozen_frames_pct;
  int num_anrs = 0;
  std::string fps_data;
  void Describe(Fields& f);
};

struct LoadTimeData {
  int time_offset_ms = 0;
  int load_time = 0;  // milliseconds
  void Describe(Fields& f);
};

struct ActivityLoadTime {
  std::string name;
  std::vector<LoadTimeData> load_time_data;
  void Describe(Fields& f);
};

struct ScreenLoad {
  std::vector<ActivityLoadTime> activity_load_time;
  void Describe(Fields& f);
};

struct Metrics {
  std::string app_size;
  std::optional<Cpu> cpu;
  std::optional<Mem> mem;
  std::optional<Batt> batt;
  std::optional<Diskio> diskio;
  std::optional<Networkio> networkio;
  std::optional<UiRendering> ui_rendering;
  std::optional<ScreenLoad> screen_load;
  void Describe(Fields& f);
};

struct AppData {
  std::string status;
  std::optional<std::vector<DetectedIssue>> detected_issues;
  std::optional<Metrics> metrics;
  void Describe(Fields& f);
};

struct AppProfilerData {
  std::optional<Metadata> metadata;
  Data data;
  std::optional<AppData> app_data;  // the first app of `data`, filled by the client
  void Describe(Fields& f);
};

}  // namespace tessary::automation
