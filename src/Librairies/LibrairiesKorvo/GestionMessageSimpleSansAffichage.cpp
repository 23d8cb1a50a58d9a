#include "Librairies/LibrairiesKorvo/GestionMessageSimpleSansAffichage.h"

#include "Librairies/LibrairiesKorvo/BoutonsMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "platform/JournalSysteme.h"

namespace korvo {
namespace {

// One journal line per message: the text's line breaks become " / ".
std::string SurUneLigne(const std::string& ATexte) {
  std::string ligne;
  ligne.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const char c = ATexte[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < ATexte.size() && ATexte[i + 1] == '\n') ++i;
      ligne += " / ";
    } else {
      ligne += c;
    }
  }
  return ligne;
}

}  // namespace

TGestionMessageSimpleSansAffichage::TGestionMessageSimpleSansAffichage(TEcrireLigne AEcrire)
    : TObjetInterfacable(true), FEcrire(std::move(AEcrire)) {}

int32_t TGestionMessageSimpleSansAffichage::Reponse(uint8_t AGenre, TypeBoutonsMessage ABoutons) {
  const uint8_t genre = GenreMessageNormalise(AGenre);
  if (genre == GenreMessageConfirmation || genre == GenreMessageAvecTitre) {
    TKvBDBoutons boutons = TraduireBoutonsMessage(ABoutons);
    // A confirmation without buttons has "&Oui" and "&Non", as its box would.
    if (genre == GenreMessageConfirmation && boutons.EstVide()) boutons = {TKvBDBouton::KvBYes, TKvBDBouton::KvBNo};
    return ResultatModal(BoutonAnnulation(boutons));
  }
  return ReponseParDefautMessage(genre);
}

int32_t TGestionMessageSimpleSansAffichage::AfficherMessage(bool, const std::string& message, const std::string& titre,
                                                            uint8_t genre, TypeBoutonsMessage boutons, TObjet*, bool,
                                                            bool) {
  const int32_t reponse = Reponse(genre, boutons);
  Ecrire(Format(GestionMessageSimpleSansAffichage_RS_Ligne,
                {static_cast<int32_t>(genre), SurUneLigne(titre), SurUneLigne(message), reponse}));
  return reponse;
}

int32_t TGestionMessageSimpleSansAffichage::AfficherMessageAvecDelai(const std::string& message,
                                                                     const std::string& titre, int32_t delai,
                                                                     uint8_t genre, TypeBoutonsMessage, bool) {
  Ecrire(Format(GestionMessageSimpleSansAffichage_RS_LigneDelai,
                {static_cast<int32_t>(genre), SurUneLigne(titre), SurUneLigne(message), delai, 0}));
  return 0;
}

void TGestionMessageSimpleSansAffichage::Ecrire(const std::string& ALigne) {
  if (FEcrire)
    FEcrire(ALigne);
  else
    plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Information, ALigne);
}

}  // namespace korvo
