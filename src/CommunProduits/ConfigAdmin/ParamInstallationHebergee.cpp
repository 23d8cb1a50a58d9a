#include "CommunProduits/ConfigAdmin/ParamInstallationHebergee.h"

#include "CommunProduits/ConfigAdmin/ContexteExecution.h"
#include "CommunProduits/ConfigAdmin/ParamConfigAdminWindows.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {

using A = TypeGenreActionInstallationHebergee;

const char* NomAction(A action) {
  switch (action) {
    case A::GAIH_Installation:
      return "GAIH_Installation";
    case A::GAIH_Desinstallation:
      return "GAIH_Desinstallation";
    default:
      return "GAIH_Aucune";
  }
}

void VerifierCle(const std::string& cle) {
  if (!EstCleServeurValide(cle)) throw EArgumentException(Format(ContexteExecution_RS_CleInvalide, {cle}));
}

}  // namespace

std::string EcrireParamInstallationHebergee(const TypeParamInstallationHebergee& AParam) {
  const auto& s = AParam.ConfigInstallationServiceNT;
  const auto& d = AParam.ConfigAdministrationDistance;
  VerifierCle(s.GUID);
  VerifierChampLigneRole("AdresseEcoute", d.AdresseEcoute);
  VerifierChampLigneRole("PortEcoute", d.PortEcoute);
  return JoindreAvecEchappement(
      {EnteteInstallationHebergee, NomAction(s.Action), s.GUID, d.AdresseEcoute, d.PortEcoute}, 4, u';', u'\\');
}

void LireParamInstallationHebergee(std::string_view ALigne, TypeParamInstallationHebergee& AParam) {
  const TTableauChaines champs = SeparerAvecEchappement(ALigne, u';', u'\\');
  if (champs.size() != 5 || champs[0] != EnteteInstallationHebergee)
    throw EConvertError(ParamConfigAdminWindows_RS_ParametreIncorrect);
  TypeParamInstallationHebergee p;
  bool connue = false;
  for (A a : {A::GAIH_Aucune, A::GAIH_Installation, A::GAIH_Desinstallation})
    if (champs[1] == NomAction(a)) p.ConfigInstallationServiceNT.Action = a, connue = true;
  if (!connue) throw EConvertError(ParamConfigAdminWindows_RS_ParametreIncorrect);
  VerifierCle(champs[2]);
  p.ConfigInstallationServiceNT.GUID = champs[2];
  p.ConfigAdministrationDistance = {champs[3], champs[4]};
  AParam = std::move(p);
}

}  // namespace korvo
