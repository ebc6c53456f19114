/*
 * Each loader passes its own constant list to applyWrites, which sets the entries in list order,
 * so where a list names one entry twice the later write is the one that stays. The overloads
 * without a parameter run the same loader on global.vrn.
 */
#include "legacy/older_tables.hpp"

#include "build_settings.hpp"

namespace tv {

// The head-box versions part where the size export starts measuring.
static_assert(legacy::kOlderHeadBoxFirstMeasured == settings::kSizeExportFirst);

void script20(Table& vrn) {
  legacy::applyWrites(vrn, legacy::script20Writes());
}
void OLDscrVornelColours(Table& vrn) {
  legacy::applyWrites(vrn, legacy::oldVornelColoursWrites());
}
void script19(Table& vrn) {
  legacy::applyWrites(vrn, legacy::script19Writes());
}
void OLDscrVornelOriginXSize(Table& vrn) {
  legacy::applyWrites(vrn, legacy::oldVornelOriginXSizeWrites());
}
void OLDSizeXScaleBAK(Table& vrn) {
  legacy::applyWrites(vrn, legacy::oldSizeXScaleBakWrites());
}

void script20() {
  script20(global.vrn);
}
void OLDscrVornelColours() {
  OLDscrVornelColours(global.vrn);
}
void script19() {
  script19(global.vrn);
}
void OLDscrVornelOriginXSize() {
  OLDscrVornelOriginXSize(global.vrn);
}
void OLDSizeXScaleBAK() {
  OLDSizeXScaleBAK(global.vrn);
}

}  // namespace tv
