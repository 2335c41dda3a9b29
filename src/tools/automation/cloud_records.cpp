/*
 * Ties the members of each record to the JSON keys of the cloud service's answers. Each Describe
 * chains key and member pairs on one Fields object, and nested records are reached through the
 * Describe of their own type. The strings are the service's spelling, so renaming a member is
 * harmless but changing a string changes what is read.
 */
#include "tools/automation/cloud_records.h"

namespace tessary::automation {

void AppAttributes::Describe(Fields& f) { f("app_id", app_id); }

void BuildData::Describe(Fields& f) {
  f("name", name)("hashed_id", hashed_id)("duration", duration)("status", status);
}

// Builds come wrapped: each entry of the list is an object whose "automation_build" member holds
// the build itself.
void BuildAttributes::Describe(Fields& f) { f("automation_build", automation_build); }

void Units::Describe(Fields& f) {
  f("app_size", app_size)("app_start_time", app_start_time)("cpu", cpu)("mem", mem)("batt", batt)(
      "diskio", diskio)("networkio", networkio)("ui_rendering", ui_rendering)("screen_load",
                                                                              screen_load);
}

void Metadata::Describe(Fields& f) {
  f("device", device)("os_version", os_version)("created_at", created_at);
}

// kOtherMembers gathers what no other key claims: {"units": {}, "x": {}} leaves "x" alone in
// `apps`. GetBsAppProfilerData later reads each of those as AppData.
void Data::Describe(Fields& f) { f("units", units)("apps", apps, kOtherMembers); }

void DetectedIssue::Describe(Fields& f) {
  f("type", type)("title", title)("subtitle", subtitle)("link", link)("current", current)(
      "recommended", recommended)("unit", unit);
}

void Cpu::Describe(Fields& f) { f("avg", avg)("max", max)("cpu_usage_data", cpu_usage_data); }

void Mem::Describe(Fields& f) { f("avg", avg)("max", max)("mem_usage_data", mem_usage_data); }

void Batt::Describe(Fields& f) {
  f("total_batt_usage", total_batt_usage)("total_batt_usage_pct", total_batt_usage_pct)(
      "batt_usage_data", batt_usage_data);
}

void Diskio::Describe(Fields& f) {
  f("total_reads", total_reads)("total_writes", total_writes)("disk_usage_data", disk_usage_data);
}

void Networkio::Describe(Fields& f) {
  f("total_upload", total_upload)("total_download", total_download)("network_usage_data",
                                                                    network_usage_data);
}

void UiRendering::Describe(Fields& f) {
  f("slow_frames_pct", slow_frames_pct)("frozen_frames_pct", frozen_frames_pct)(
      "num_anrs", num_anrs)("fps_data", fps_data);
}

void LoadTimeData::Describe(Fields& f) {
  f("time_offset_ms", time_offset_ms)("load_time", load_time);
}

void ActivityLoadTime::Describe(Fields& f) { f("name", name)("load_time_data", load_time_data); }

void ScreenLoad::Describe(Fields& f) { f("activity_load_time", activity_load_time); }

// These keys mostly repeat those of Units, but there they hold a text and here, "app_size" aside,
// an object of measurements.
void Metrics::Describe(Fields& f) {
  f("app_size", app_size)("cpu", cpu)("mem", mem)("batt", batt)("diskio", diskio)(
      "networkio", networkio)("ui_rendering", ui_rendering)("screen_load", screen_load);
}

void AppData::Describe(Fields& f) {
  f("status", status)("detected_issues", detected_issues)("metrics", metrics);
}

// kNotRead keeps "app_data" out of the parsing. GetBsAppProfilerData sets it afterwards from the
// first entry of `data.apps`.
void AppProfilerData::Describe(Fields& f) {
  f("metadata", metadata)("data", data)("app_data", app_data, kNotRead);
}

}  // namespace tessary::automation
