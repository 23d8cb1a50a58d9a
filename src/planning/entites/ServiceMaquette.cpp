#include "planning/entites/ServiceMaquette.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_Signature.h"

namespace korvo {

std::string LibelleMaquette(const std::string& ALibelle) { return Rogner(PremiersCaracteres(ALibelle, 50)); }

uint8_t VieScolaireMaquette(uint8_t AOptions) {
  constexpr uint8_t absences = static_cast<uint8_t>(OptionMaquette(TOVSRB_AfficherAbsencesJustifiees) |
                                                    OptionMaquette(TOVSRB_AfficherAbsencesInjustifiees));
  if ((AOptions & absences) == 0)
    AOptions = static_cast<uint8_t>(AOptions & ~OptionMaquette(TOVSRB_AfficherHeuresCoursObligatoireManques));
  return AOptions;
}

void DeclarerParametresMaquette(IInfoServiceInvocable& AInfo, TXiClientServeur_* ATable, const char* ANumero,
                                TBaseXiZK& ABase) {
  InitialiserResultatMaquette();
  InitialiserSerialisateurNumeroArticle();
  IInfoServiceInvocable* info = &AInfo;
  DeclarerParametreNumeroArticle(info, "Creer", "ANumeroCree", ATable);
  DeclarerParametreNumeroArticle(info, "SupprimerTableau", "ATableauMaquettes.Elements", ATable);
  for (const char* m : {"ModifierLibelle", "ModifierEstParDefaut"})
    DeclarerParametreNumeroArticle(info, m, ANumero, ATable);
  for (int32_t i = 3; i < info->GetNombreMethodes(); ++i) {
    const std::string nom = info->GetInfoMethodeDIndice(i)->FNom;
    if (!nom.ends_with("Tableau") || nom == "SupprimerTableau") continue;
    DeclarerParametreNumeroArticle(info, nom, "ATableauMaquettes.Elements", ATable);
    if (nom == "ModifierNumeroEnteteTableau")
      DeclarerParametreNumeroArticle(info, nom, "ANumeroEntete", ABase.XiEntete);
  }
  DeclarerParametreNumeroArticle(info, "ModifierNumeroSignatureTableau", "ANumeroSignature", ABase.XiSignature);
}

std::pair<const TCustomXiAbstrait*, const TCustomXiAbstrait*> TablesMaquette(TBaseXiZK& ABase) {
  return {ABase.XiEntete, ABase.XiSignature};
}

}  // namespace korvo
