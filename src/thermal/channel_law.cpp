#include "thermal/channel_law.h"

#include "base/run_error.h"

namespace dravomant {

namespace {

// Lower bound of the turbulent law.
constexpr double kTurbulentReynolds = 100.0;

// Factor on the shell-side Nusselt number for a number of shell passes: the flow turns between
// passes spoil the distribution over the plate pairs.
double ShellPassFactor(double passes) {
    if (passes == 3) return 0.82;
    if (passes == 4) return 0.68;
    if (passes == 5) return 0.58;
    return 1.0;
}

}  // namespace

double ChannelNusselt(const ValueCell& /*size*/, const ValueCell& passes, const ValueCell& /*plateType*/,
                      const ValueCell& side, const ValueCell& reynolds, const ValueCell& prandtl,
                      const ValueCell& turbulentFactor, const ValueCell& turbulentReExponent,
                      const ValueCell& turbulentPrExponent, const ValueCell& laminarFactor,
                      const ValueCell& laminarReExponent, const ValueCell& laminarPrExponent) {
    try {
        const double re = Num(reynolds);
        const double pr = Num(prandtl);

        // Upper Reynolds number of the laminar law; it falls with the Prandtl number.
        double laminarBound = 15.0 - Pow(pr, 0.25);
        if (laminarBound < 8.0) laminarBound = 8.0;

        const auto laminarLaw = [&](double reynoldsNo) {
            return Checked(1.0 + Num(laminarFactor) * Pow(reynoldsNo, Num(laminarReExponent)) *
                                     Pow(pr, Num(laminarPrExponent)));
        };
        const auto turbulentLaw = [&](double reynoldsNo) {
            return Checked(Num(turbulentFactor) * Pow(reynoldsNo, Num(turbulentReExponent)) *
                           Pow(pr, Num(turbulentPrExponent)));
        };

        double nusselt;
        if (re <= laminarBound) {
            nusselt = laminarLaw(re);
        } else if (re >= kTurbulentReynolds) {
            nusselt = turbulentLaw(re);
        } else {
            const double atLaminarBound = laminarLaw(laminarBound);
            const double atTurbulentBound = turbulentLaw(kTurbulentReynolds);
            nusselt = Checked(atLaminarBound + (atTurbulentBound - atLaminarBound) * (re - laminarBound) /
                                                   (kTurbulentReynolds - laminarBound));
        }

        const double passCount = Num(passes);
        if (Num(side) == 2) nusselt *= ShellPassFactor(passCount);
        return nusselt;
    } catch (const RunTimeError&) {
        return 1.0;
    }
}

}  // namespace dravomant
