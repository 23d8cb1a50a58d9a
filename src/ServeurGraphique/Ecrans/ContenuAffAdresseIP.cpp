#include "ServeurGraphique/Ecrans/ContenuAffAdresseIP.h"

#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "ServeurGraphique/Ecrans/ReglesPublication.h"
#include "bases/Utilisateurs/AppelsServiceServeurDonnees.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/ServicesBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"

namespace korvo {

namespace {

void Message(const std::string& AMessage, const TChaineRessource& ATitre) {
  AfficherMessageSimple(true, AMessage, LireChaine(ATitre), GenreMessageInformation, BoutonFermer);
}

std::string Invalide() { return LireChaine(AdressesIP_RS_AdresseInvalide) + " !"; }

}  // namespace

TContenuAffAdresseIP::TContenuAffAdresseIP(uint32_t AServeurDonnees, uint32_t AServeurSecondaire)
    : FServeurDonnees(AServeurDonnees), FServeurSecondaire(AServeurSecondaire) {
  Relire();
}

void TContenuAffAdresseIP::Relire() {
  FAdresses.clear();
  TypeServeurDonnees s;
  if (TXiServeurDonnees* table = GetXiServeurDonnees();
      table && FServeurDonnees && table->LireSiExiste(FServeurDonnees, s)) {
    FAdresses = s.ParametresPublication.AdressesIPLocale;
    return;
  }
  TypeServeurSecondaire ss;
  if (TXiServeurSecondaire* table = GetXiServeurSecondaire(); table && table->LireSiExiste(FServeurSecondaire, ss))
    FAdresses = ss.ParametresPublication.AdressesIPLocale;
}

bool TContenuAffAdresseIP::Envoyer(const std::vector<std::string>& AAdresses, const char* AAction) {
  std::string erreur;
  bool ok = false;
  if (FServeurDonnees) {
    ok = ModifierAdressesIpLocalesServeurDonnees(FServeurDonnees, AAdresses, &erreur);
  } else {
    try {
      TRef<IServiceServeurSecondaire> service = GetServiceServeurSecondaire();
      if (service) {
        service->ModifierAdressesIpLocalesDonnees(FServeurSecondaire, AAdresses);
        ok = true;
      } else {
        erreur = "service des serveurs secondaires indisponible";
      }
    } catch (...) {
      erreur = std::string(MessageExceptionCourante());
    }
  }
  if (!ok) JournaliserEchec("Application", AAction, erreur.empty() ? "refusé" : erreur, TGraviteEchec::Avertissement);
  Relire();
  return ok;
}

bool TContenuAffAdresseIP::AjouterAdresse(const std::string& ATexte) {
  std::vector<std::string> nouvelles;
  switch (korvo::AjouterAdresse(FAdresses, ATexte, nouvelles)) {
    case TRefusAdresse::Invalide:
      AfficherMessageSimple(true, Invalide(), {}, GenreMessageInformation, BoutonFermer);
      return false;
    case TRefusAdresse::Doublon:
      Message(LireChaine(AdressesIP_RS_DejaDansLaListe), ContenuAffAdresseIP_RS_CreationImpossible);
      return false;
    default:
      break;
  }
  if (Envoyer(nouvelles, "Ajout d'une adresse du poste")) return true;
  Message(LireChaine(AdressesIP_RS_DejaDansLaListe), ContenuAffAdresseIP_RS_CreationImpossible);
  return false;
}

bool TContenuAffAdresseIP::ModifierAdresse(int32_t ARang, const std::string& ATexte) {
  if (ARang < 0) return false;
  std::vector<std::string> nouvelles;
  switch (korvo::ModifierAdresse(FAdresses, static_cast<size_t>(ARang), ATexte, nouvelles)) {
    case TRefusAdresse::Invalide:
      AfficherMessageSimple(true, Invalide(), {}, GenreMessageInformation, BoutonFermer);
      return false;
    case TRefusAdresse::Doublon:
      Message(LireChaine(AdressesIP_RS_DejaDansLaListe), ContenuAffAdresseIP_RS_ModificationImpossible);
      return false;
    case TRefusAdresse::SansChangement:
      return false;
    case TRefusAdresse::Aucun:
      break;
  }
  if (Envoyer(nouvelles, "Modification d'une adresse du poste")) return true;
  Message(LireChaine(AdressesIP_RS_DejaDansLaListe), ContenuAffAdresseIP_RS_ModificationImpossible);
  return false;
}

bool TContenuAffAdresseIP::SupprimerAdresses(const std::vector<int32_t>& ARangs) {
  std::vector<size_t> rangs;
  for (int32_t r : ARangs)
    if (r >= 0) rangs.push_back(static_cast<size_t>(r));
  if (Envoyer(AdressesRestantes(FAdresses, rangs), "Suppression d'adresses du poste")) return true;
  Message(LireChaine(ContenuAffAdresseIP_RS_SuppressionRefusee), ContenuAffAdresseIP_RS_SuppressionImpossible);
  return false;
}

uint8_t TContenuAffAdresseIP::Editer(TModeleListeSelec* Sender, TypeModeEditionSelec Mode, int32_t Ligne, int32_t,
                                     TRectControle& Rect) {
  const bool creation = Mode == cEditSelecNouveau || Ligne < 0;
  if (!creation && static_cast<size_t>(Ligne) >= FAdresses.size()) return 0;
  std::string texte = creation ? std::string() : FAdresses[static_cast<size_t>(Ligne)];
  if (!SaisieCellule || !SaisieCellule(Sender, Rect, texte)) return 0;
  if (creation) return AjouterAdresse(texte) ? 1 : 0;
  // A refused edit was reported; the row shows the record's address again.
  return ModifierAdresse(Ligne, texte) ? 1 : 2;
}

bool TContenuAffAdresseIP::Valider(TModeleListeSelec*, const TIntegerDynArray&, const TIntegerDynArray&) {
  return true;
}

TypeEtatValidation TContenuAffAdresseIP::Remplir(TModeleListeSelec*, TIntegerDynArray& Coches,
                                                 TIntegerDynArray& Decoches, int32_t& NbLignes, bool) {
  Relire();
  Coches = {};
  Decoches = {};
  NbLignes = static_cast<int32_t>(FAdresses.size());
  return cValidationOk;
}

void TContenuAffAdresseIP::GetTexte(TModeleListeSelec*, int32_t, int32_t Ligne, TypeFondCellule&, std::string& Texte) {
  Texte = Ligne >= 0 && static_cast<size_t>(Ligne) < FAdresses.size() ? FAdresses[static_cast<size_t>(Ligne)]
                                                                      : std::string();
}

void TContenuAffAdresseIP::TexteTitre(TModeleListeSelec*, int32_t, std::string& Texte) {
  Texte = LireChaine(ContenuAffAdresseIP_RS_Titre);
}

bool TContenuAffAdresseIP::Supprimer(TModeleListeSelec*, TTableauOuvert<int32_t> Lignes) {
  return SupprimerAdresses(std::vector<int32_t>(Lignes.begin(), Lignes.end()));
}

std::string TContenuAffAdresseIP::TexteSelection(const std::vector<int32_t>& ALignes) const {
  std::string r;
  for (int32_t l : ALignes) {
    if (l < 0 || static_cast<size_t>(l) >= FAdresses.size()) continue;
    if (!r.empty()) r += ", ";
    r += FAdresses[static_cast<size_t>(l)];
  }
  return r;
}

}  // namespace korvo
