#include "legacy/older_tables.hpp"

namespace tv {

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
