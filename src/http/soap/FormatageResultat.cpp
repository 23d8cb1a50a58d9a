#include "http/soap/FormatageResultat.h"

namespace korvo {

std::string FormaterResultat(IResultat* aResultat) {
  if (!aResultat) return {};
  std::string texte = aResultat->GetTexte();
  if (aResultat->NombreResultats() == 0) return texte;
  texte += "\r\n\r\n" + LireChaine(FormatageResultat_RS_Detail) + "\r\n";
  for (const TRef<IResultat>& r : aResultat->GetTousLesResultats()) texte += "\r\n" + r->GetTexte();
  return texte;
}

std::string FormaterResultat(IResultat* aResultat, const std::string& aAvantSousResultat) {
  if (!aResultat) return {};
  std::string texte = aResultat->GetTexte();
  for (const TRef<IResultat>& r : aResultat->GetTousLesResultats())
    texte += "\r\n" + aAvantSousResultat + r->GetTexte();
  return texte;
}

}  // namespace korvo
