#include "http/clientweb/SupHttpSaisiesIndisponibilite.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "http/clientweb/ResultatSaisieHttp.h"
#include "http/clientweb/XmlUtilitaireProduit.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/ParametresZK_DemiPension.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "serialisation/Valeurs/Type_RessourceEx.h"
#include "serialisation/XmlUtilitaire.h"

namespace korvo {

namespace {

constexpr int32_t kDejeuner = 1;

// A range of places of the week, both ends included.
using TPlage = std::pair<int32_t, int32_t>;

// The integer of the element's "G"; ADefaut when absent or not an integer.
int32_t AttributG(TNoeudXml ANoeud, int32_t ADefaut) {
  const std::optional<std::string> g = ANoeud.Attribut("G");
  int32_t v = ADefaut;
  if (!g || std::from_chars(g->data(), g->data() + g->size(), v).ec != std::errc()) return ADefaut;
  return v;
}

}  // namespace

bool ModifierDisponibiliteRessource(TBaseXiZK& ABase, bool AAjouter, uint32_t ARessource, TypeGenreDisponibilite AGenre,
                                    const TypeDomaine& ADomaine, int32_t AJourDebut, int32_t AJourFin,
                                    int32_t APlaceDebut, int32_t APlaceFin) {
  const char* action = AAjouter ? "Saisie web : ajout d'une disponibilité" : "Saisie web : retrait d'une disponibilité";
  try {
    TRef<IServiceRessource> service = ServiceRessource(ABase);
    TypeResultatModificationDisponibilite resultat = RMI_OK;
    const TRef<IResultat> r = AAjouter ? service->AjouterUneDisponibilite(ARessource, AGenre, ADomaine, AJourDebut,
                                                                          AJourFin, APlaceDebut, APlaceFin, resultat)
                                       : service->EnleverUneDisponibilite(ARessource, AGenre, ADomaine, AJourDebut,
                                                                          AJourFin, APlaceDebut, APlaceFin, resultat);
    // A protected resource or a partial change is the service's answer, not a failure.
    if (resultat == RMI_Protege || resultat == RMI_Partielle) return true;
    if (resultat == RMI_Erreur || (r && r->EstErreur())) {
      JournaliserEchec("Application", action, r ? r->GetTexte() : std::string("RMI_Erreur"),
                       TGraviteEchec::Avertissement);
      return false;
    }
    return true;
  } catch (const Exception& e) {
    JournaliserEchec("Application", action, e.Message(), TGraviteEchec::Avertissement);
    return false;
  }
}

bool THttpSaisieIndisponibilite::DemiPensionGeree() const {
  const TParametresDemiPension* dp = BaseZK()->ParametresDemiPension;
  return dp && dp->GetActivation() && (dp->GetGenresRessources() & GenreEnEnsemble(ProfesseurEx));
}

TypePlacesPartieJour THttpSaisieIndisponibilite::PlacesPartie(int32_t APartie) const {
  const TParametresDemiPension* dp = BaseZK()->ParametresDemiPension;
  const int32_t p = BaseZK()->ParametresTemps->GetPlacesParJour();
  const bool geree = DemiPensionGeree();
  const int32_t debut = geree ? static_cast<int32_t>(dp->GetDebut()) : (dp ? dp->GetPlaceDemiJournee() : p);
  const int32_t fin = geree ? static_cast<int32_t>(dp->GetFin()) : debut;
  switch (APartie) {
    case 0:
      return {0, std::min(debut, p) - 1};
    case kDejeuner:
      // Without managed lunch, lunch holds no place (the first morning place is no lunch).
      return geree ? TypePlacesPartieJour{debut, std::min(fin, p) - 1} : TypePlacesPartieJour{};
    case 2:
      return {std::max(fin, 0), p - 1};
    default:
      return {};
  }
}

int32_t THttpSaisieIndisponibilite::Colonne(int32_t AJour) const {
  const TJoursOuvres& jours = BaseZK()->ParametresTemps->GetJoursOuvres();
  if (!jours.EstUnJourOuvre(AJour)) return -1;
  return jours.IJourZKEnIJourDansLaGrille(AJour, 1);
}

void THttpSaisieIndisponibilite::EtatPartie(uint32_t AProf, int32_t AJour, int32_t APartie, TypeDomaine& AComplet,
                                            TypeDomaine& APartiel) const {
  AComplet = TypeDomaine();
  APartiel = TypeDomaine();
  const int32_t colonne = Colonne(AJour);
  const TypePlacesPartieJour places = PlacesPartie(APartie);
  if (colonne < 0 || places.EstVide()) return;
  TBaseXiZK& b = *BaseZK();
  const int32_t p = b.ParametresTemps->GetPlacesParJour();
  const int32_t bas = colonne * p + places.Debut, haut = colonne * p + places.Fin;
  std::vector<TypeDisponibiliteRessource> dispos;
  for (uint32_t n : b.XiDisponibiliteRessource->ListeDeRessource(AProf)) {
    const TypeDisponibiliteRessource* d = b.XiDisponibiliteRessource->Contenu(n);
    if (d && d->Genre == GRDisponibilite) dispos.push_back(*d);
  }
  for (int32_t s = 1; s <= NombreSemainesAnnee; ++s) {
    std::vector<TPlage> plages;
    for (const TypeDisponibiliteRessource& d : dispos)
      if (d.DomaineDisponibilite.Contient(s)) plages.emplace_back(d.PlaceDebut, d.PlaceFin);
    std::sort(plages.begin(), plages.end());
    // Ranges that meet or follow one another within one day are one range.
    std::vector<TPlage> jointes;
    for (const TPlage& r : plages) {
      if (!jointes.empty() && r.first <= jointes.back().second + 1 && r.first / p == jointes.back().second / p) {
        jointes.back().second = std::max(jointes.back().second, r.second);
        continue;
      }
      jointes.push_back(r);
    }
    for (const TPlage& r : jointes) {
      if (r.second < bas || r.first > haut) continue;
      if (r.first <= bas && r.second >= haut) {
        AComplet.AjouterSemaine(s);
      } else {
        APartiel.AjouterSemaine(s);
      }
    }
  }
}

void THttpSaisieIndisponibilite::Traiter(TParametresHttpSaisie& AParametres) {
  if (AParametres.GenreEspace != HttpEspace_Enseignants && AParametres.GenreEspace != HttpMobile_Enseignants)
    EErreurSaisieHttp::Declencher(LireChaine(SaisieIndisponibilite_RS_EspaceNonAutorise));
  TBaseXiZK& b = *BaseZK();
  const uint32_t prof = AParametres.NumeroUtilisateur;
  const TypeDomaine editables = DomaineAnneeComplete - b.ParametresTemps->GetDomaineVerrouillage();
  // The current state of every part read before anything changes.
  TypeDomaine complets[8][3], partiels[8][3];
  for (int32_t jour = 1; jour <= 7; ++jour)
    for (int32_t partie = 0; partie < 3; ++partie)
      EtatPartie(prof, jour, partie, complets[jour][partie], partiels[jour][partie]);
  TNoeudXml racine = AParametres.NoeudParametres, courantJour;
  for (TNoeudXml j = TXmlUtilitaire::GetFirst(courantJour, racine, "Jour"); j;
       j = TXmlUtilitaire::GetNext(courantJour, racine, "Jour")) {
    const int32_t jour = AttributG(j, 0);
    const int32_t colonne = jour >= 1 && jour <= 7 ? Colonne(jour) : -1;
    TNoeudXml courantPartie;
    for (TNoeudXml pj = TXmlUtilitaire::GetFirst(courantPartie, j, "PartieJour"); pj;
         pj = TXmlUtilitaire::GetNext(courantPartie, j, "PartieJour")) {
      const int32_t partie = AttributG(pj, -1);
      const TypePlacesPartieJour places = PlacesPartie(partie);
      if (colonne < 0 || places.EstVide()) {
        JournaliserEchec("Application", "Saisie web des indisponibilités par demi-journée",
                         "jour " + std::to_string(jour) + ", partie " + std::to_string(partie) + " sans place",
                         TGraviteEchec::Avertissement);
        continue;
      }
      TypeDomaine indispo, partiel;
      TXmlUtilitaireProduit::GetDomaine(pj, "Indisponibilite", indispo);
      TXmlUtilitaireProduit::GetDomaine(pj, "PartiellementIndisponibilite", partiel);
      const bool complet = !(indispo == complets[jour][partie]);
      bool ok = true;
      if (complet && !indispo.EstVide())
        ok = ModifierDisponibiliteRessource(b, true, prof, GRDisponibilite, indispo, colonne, colonne, places.Debut,
                                            places.Fin);
      const TypeDomaine liberees = editables - indispo - partiel;
      if (ok && (complet || !(partiel == partiels[jour][partie])) && !liberees.EstVide())
        ok = ModifierDisponibiliteRessource(b, false, prof, GRDisponibilite, liberees, colonne, colonne, places.Debut,
                                            places.Fin);
      if (!ok) EErreurSaisieHttp::Declencher(LireChaine(SaisieIndisponibilite_RS_ErreurDisponibilite));
    }
  }
}

}  // namespace korvo
