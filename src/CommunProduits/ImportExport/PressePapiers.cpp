#include "CommunProduits/ImportExport/PressePapiers.h"

#include "CommunProduits/ImportExport/ImportExport.h"

namespace korvo {

namespace {
IPressePapiersTexte* GPressePapiers = nullptr;
}  // namespace

void EnregistrerPressePapiers(IPressePapiersTexte* APressePapiers) { GPressePapiers = APressePapiers; }

IPressePapiersTexte& PressePapiersRequis() {
  if (!GPressePapiers) throw EExceptionImportExport(LireChaine(PressePapiers_RS_Indisponible));
  return *GPressePapiers;
}

}  // namespace korvo
