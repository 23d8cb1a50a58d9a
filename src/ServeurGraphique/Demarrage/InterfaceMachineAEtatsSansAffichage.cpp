#include "ServeurGraphique/Demarrage/InterfaceMachineAEtatsSansAffichage.h"

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"

namespace korvo {

namespace {

bool Repondre(const std::string& texte, bool reponse) {
  if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->EcrireEvenement("Application", LireChaine(I_JournalEvenements_RS_PrioriteInfo),
                              Format(LireChaine(InterfaceMachineAEtatsSansAffichage_RS_Question),
                                     {texte, LireChaine(reponse ? InterfaceMachineAEtatsSansAffichage_RS_Oui
                                                                : InterfaceMachineAEtatsSansAffichage_RS_Non)}),
                              LireChaine(InterfaceMachineAEtatsSansAffichage_RS_TitreQuestion), 1);
  return reponse;
}

}  // namespace

bool TInterfaceMachineAEtatsSansAffichage::Confirmer(const std::string& texte, int32_t) {
  return Repondre(texte, true);
}

bool TInterfaceMachineAEtatsSansAffichage::ChoisirAdresseEcoute(const std::string& explication,
                                                                const std::vector<std::string>&, std::string&) {
  return Repondre(explication, false);
}

bool TInterfaceMachineAEtatsSansAffichage::ConfirmerReinitialisationAdresseEcoute(const std::string& texte, int32_t) {
  return Repondre(texte, false);
}

void TInterfaceMachineAEtatsSansAffichage::AfficherMessageAvecDelai(const std::string& texte, int32_t delaiMs) {
  AfficherMessageSimpleAvecDelai(texte, "", delaiMs, GenreMessageInformation, BoutonFermer);
}

void TInterfaceMachineAEtatsSansAffichage::AfficherMessage(const std::string& texte) {
  AfficherMessageSimple(true, texte, "", GenreMessageInformation, BoutonFermer);
}

}  // namespace korvo
