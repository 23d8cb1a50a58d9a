#include "http/clientweb/SupHttpSaisiesIndisponibilitesEnGrille.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "http/clientweb/ResultatSaisieHttp.h"
#include "http/clientweb/SupHttpSaisiesIndisponibilite.h"
#include "http/clientweb/XmlUtilitaireProduit.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "serialisation/Valeurs/Calendrier.h"

namespace korvo {

std::vector<TypePlageGrille> THttpSaisieIndisponibilitesEnGrille::Plages(const TypeEnsembleCardinal& ACellules,
                                                                         int32_t APlacesParJour) {
  std::vector<TypePlageGrille> plages;
  for (int32_t colonne = 1; colonne <= 7; ++colonne) {
    int32_t debut = -1;
    for (int32_t place = 0; place <= APlacesParJour; ++place) {
      const bool dans = place < APlacesParJour &&
                        ACellules.Contains(static_cast<uint32_t>((colonne - 1) * APlacesParJour + place + 1));
      if (dans && debut < 0) debut = place;
      if (!dans && debut >= 0) {
        plages.push_back({colonne - 1, debut, place - 1});
        debut = -1;
      }
    }
  }
  return plages;
}

void THttpSaisieIndisponibilitesEnGrille::Traiter(TParametresHttpSaisie& AParametres) {
  TBaseXiZK& b = *BaseZK();
  TNoeudXml racine = AParametres.NoeudParametres;
  TypeDomaine domaine;
  Verifier(TXmlUtilitaireProduit::GetDomaine(racine, "domaine", domaine));
  uint32_t ressource = 0;
  if (AParametres.GenreEspace == HttpEspace_Enseignants) {
    ressource = AParametres.NumeroUtilisateur;
    TXiPublicationSurInternet& pub = *b.XiPublicationSurInternet;
    const uint32_t espace = pub.GetIdentEspace(AParametres.GenreEspace);
    domaine = domaine * pub.GetDomaine(espace, "PeriodeConsultationIndispos", 0);
    if (pub.GetBooleen(espace, "AvecDelaiMinSaisieIndispos", 0)) {
      const int32_t semaine = TMethodesCalendrier::NumeroSemaine(AParametres.DateSaisieServeurHttp,
                                                                 b.ParametresTemps->GetPremiereDate(), false);
      if (semaine >= 1 && semaine <= NombreSemainesAnnee) {
        const int64_t fin = std::min<int64_t>(int64_t{semaine} + pub.GetCardinal(espace, "DelaiMinSaisieIndispos", 0),
                                              NombreSemainesAnnee);
        domaine = domaine - TypeDomaine::Intervalle(semaine, static_cast<int32_t>(fin));
      }
    }
  } else if (AParametres.GenreEspace == HttpEspace_Secretariat) {
    switch (AParametres.GenreRecherche) {
      case RessourceInternetEnseignants:
      case RessourceInternetDiplomes:
      case RessourceInternetSalles:
      case RessourceInternetTD:
      case RessourceInternetOption:
        ressource = AParametres.NumeroRecherche;
        break;
      default:
        EErreurSaisieHttp::Declencher(LireChaine(SaisieIndisponibilitesEnGrille_RS_GenreRechercheIncorrect));
    }
  } else {
    EErreurSaisieHttp::Declencher(LireChaine(SaisieIndisponibilite_RS_EspaceNonAutorise));
  }
  domaine = domaine - b.ParametresTemps->GetDomaineVerrouillage();
  if (domaine.EstVide()) EErreurSaisieHttp::Declencher(LireChaine(SaisieIndisponibilitesEnGrille_RS_DomaineVide));
  TypeEnsembleCardinal dispoAjout, voeuAjout, dispoSupp, voeuSupp;
  Verifier(TXmlUtilitaireProduit::GetEnsembleCardinal(racine, "DispoAjout", dispoAjout));
  Verifier(TXmlUtilitaireProduit::GetEnsembleCardinal(racine, "VoeuAjout", voeuAjout));
  Verifier(TXmlUtilitaireProduit::GetEnsembleCardinal(racine, "DispoSupp", dispoSupp));
  Verifier(TXmlUtilitaireProduit::GetEnsembleCardinal(racine, "VoeuSupp", voeuSupp));
  const int32_t places = b.ParametresTemps->GetPlacesParJour();
  const struct {
    const TypeEnsembleCardinal& Cellules;
    bool Ajout;
    TypeGenreDisponibilite Genre;
    const TChaineRessource& Echec;
  } etapes[] = {{dispoSupp, false, GRDisponibilite, SaisieIndisponibilitesEnGrille_RS_SuppressionIndispos},
                {voeuSupp, false, GRVoeu, SaisieIndisponibilitesEnGrille_RS_SuppressionVoeux},
                {voeuAjout, true, GRVoeu, SaisieIndisponibilitesEnGrille_RS_AjoutVoeux},
                {dispoAjout, true, GRDisponibilite, SaisieIndisponibilitesEnGrille_RS_AjoutIndispo}};
  for (const auto& e : etapes)
    for (const TypePlageGrille& p : Plages(e.Cellules, places))
      if (!ModifierDisponibiliteRessource(b, e.Ajout, ressource, e.Genre, domaine, p.Jour, p.Jour, p.PlaceDebut,
                                          p.PlaceFin)) {
        // The ranges applied so far stay: the entry is committed with its empty message list.
        JournaliserEchec("Application", "Saisie web des indisponibilités en grille", LireChaine(e.Echec),
                         TGraviteEchec::Avertissement);
        EAnnulationSaisieHttp::Declencher(LireChaine(e.Echec));
      }
}

}  // namespace korvo
