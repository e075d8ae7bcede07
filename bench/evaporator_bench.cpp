// Timings of whole evaporator runs in process, from reading "TransIN.xml" to writing
// "TransOUT.xml": the example design (Operation 0) and its automatic selection (Operation 1),
// a brine chiller whose selection has to pass over size 2 before size 3 meets it, and the two
// ratings of the example's design. Targets: a design under 2 ms, a selection under 30 ms.
// Run with scripts/bench.sh.
#include <benchmark/benchmark.h>

#include <string>

#include "whole_run.h"

namespace {

using namespace dravomant::bench;

// 150 kW of propylene glycol chilled from -2 to -6 °C by refrigerant 2 at -10 °C.
const char* const kBrineChillerSelection = R"(<?xml version="1.0" encoding="utf-8" ?>
<kolvenar_input>
  <general>
    <Application>3</Application>
    <Operation>1</Operation>
    <Capacity_kw>150</Capacity_kw>
    <Size>4</Size>
    <Fouling_factor_m2K_W>0</Fouling_factor_m2K_W>
  </general>
  <plate_side>
    <Plate_type>1</Plate_type>
    <Max_Press_drop_kPa>60</Max_Press_drop_kPa>
    <Inlet_Temp_C>-2</Inlet_Temp_C>
    <Outlet_Temp_C>-6</Outlet_Temp_C>
    <Dyn_viscosity_kg_ms>0.0055</Dyn_viscosity_kg_ms>
    <Density_kg_m3>1040</Density_kg_m3>
    <Spec_Heat_J_kgK>3750</Spec_Heat_J_kgK>
    <Conduct_W_mK>0.45</Conduct_W_mK>
  </plate_side>
  <shell_side>
    <EvapTemp_C>-10</EvapTemp_C>
    <CondTemp_C>40</CondTemp_C>
    <Medium_no>2</Medium_no>
  </shell_side>
</kolvenar_input>
)";

const bool kRegistered = [] {
    const std::string design = ReadText(kExamples / "evaporator-design" / "TransIN.xml");
    const std::string withPlates =
        Replace(Replace(design, "<Operation>0<", "<Operation>2<"), "<Plate_type>1</Plate_type>",
                "<Plate_type>1</Plate_type>\n    <Number_of_plates>76</Number_of_plates>\n"
                "    <Flow_Rate_kg_s>9.54</Flow_Rate_kg_s>");
    struct Run {
        const char* name;
        std::string input;
    };
    const Run runs[] = {
        {"design", design},
        {"selection", Replace(design, "<Operation>0<", "<Operation>1<")},
        {"brine-chiller-selection", kBrineChillerSelection},
        {"capacity-rating", Replace(withPlates, "<Capacity_kw>200</Capacity_kw>", "")},
        {"evaporating-temperature-rating", Replace(withPlates, "<EvapTemp_C>2</EvapTemp_C>", "")},
    };
    for (const auto& run : runs) {
        benchmark::RegisterBenchmark((std::string("EvaporatorRun/") + run.name).c_str(), WholeRun,
                                     std::string("evaporator_") + run.name, run.input)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
