#include "http/clientweb/SupHttpSaisiesAbsence.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "http/clientweb/ResultatSaisieHttp.h"
#include "http/clientweb/SupXmlDonnee.h"
#include "http/clientweb/XmlUtilitaireProduit.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesElevesCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/services/ServicesVoisinsCours.h"
#include "planning/services/ServicesVoisinsParametresTemps.h"
#include "serialisation/XmlUtilitaire.h"

namespace korvo {

namespace {

[[noreturn]] void Critique(const TChaineRessource& AMessage) {
  EErreurCritiqueSaisieHttp::Declencher(LireChaine(AMessage));
}

// "1" or "TRUE" in any case.
bool EstDrapeauVrai(std::string ATexte) {
  std::transform(ATexte.begin(), ATexte.end(), ATexte.begin(), [](unsigned char c) { return std::toupper(c); });
  return ATexte == "1" || ATexte == "TRUE";
}

}  // namespace

void THttpSaisieAbsence::Traiter(TParametresHttpSaisie& AParametres) {
  TBaseXiZK& base = *BaseZK();
  TXmlDonnee& xml = *XmlDonnee();
  const TNoeudXml racine = AParametres.NoeudParametres;

  uint32_t semaine = 0;
  Verifier(TXmlUtilitaireProduit::GetCardinal(racine, "Semaine", semaine));
  const TypeDomaine domaine = TypeDomaine::Semaine(static_cast<int32_t>(semaine));

  uint32_t ressource = 0;
  TypeHttpRessourceInternet genre = RessourceInternetEnseignants;
  if (AParametres.GenreEspace == HttpEspace_Enseignants) {
    ressource = AParametres.NumeroUtilisateur;
  } else {
    if (AParametres.GenreEspace != HttpEspace_Secretariat) Critique(HttpSaisiesAbsence_RS_GenreEspaceIncorrect);
    if (!xml.GetNumeroEtGenre("RessourceInternet", racine, ressource, genre) ||
        (genre != RessourceInternetEnseignants && genre != RessourceInternetDiplomes))
      Critique(HttpSaisiesAbsence_RS_GenreRessourceIncorrect);
  }

  TNoeudXml noeudCours;
  uint32_t cours = 0;
  Verifier(TXmlUtilitaire::GetNoeud(noeudCours, racine, "Cours") &&
           xml.ConvertisseurDeTable(base.XiCours)->GetNumeroNoeud(noeudCours, {}, cours));
  if (genre == RessourceInternetEnseignants &&
      !base.XiRelationCours->DomaineRelations(ressource, cours).Contient(static_cast<int32_t>(semaine)))
    EErreurSaisieHttp::Declencher(LireChaine(HttpSaisiesAbsence_RS_ProfesseurHorsCours));

  const std::optional<std::string> drapeau = noeudCours.Attribut("L");
  Verifier(drapeau.has_value());
  const bool appele = EstDrapeauVrai(*drapeau);
  const uint32_t appel = base.XiAppel->TrouverAppel(cours, semaine);
  try {
    if (appele && appel == 0) {
      uint32_t cree = 0;
      ServiceAppel(base)->Creer(cours, semaine, cree);
      if (cree == 0) throw Exception("appel non créé");
    } else if (!appele && appel != 0) {
      ServiceAppel(base)->Supprimer(appel);
    }
  } catch (const std::exception&) {
    EErreurSaisieHttp::Declencher(LireChaine(HttpSaisiesAbsence_RS_SaisieAppel));
  }

  TXmlUtilitaireXi& eleves = *xml.Convertisseur(RessourceInternetEtudiants);
  TXmlUtilitaireXi& motifs = *xml.ConvertisseurDeTable(base.XiMotifAbsence);
  const std::vector<uint32_t> elevesDuCours = RequetesZK(base)->ElevesCours->ElevesDeCours(cours, domaine);
  for (TNoeudXml noeudEleve : racine.Selectionner("Eleve")) {
    try {
      uint32_t eleve = 0;
      if (!eleves.GetNumeroNoeud(noeudEleve, {}, eleve))
        EAnnulationSaisieHttp::Declencher(LireChaine(HttpSaisiesAbsence_RS_EleveInexistant));
      if (!std::binary_search(elevesDuCours.begin(), elevesDuCours.end(), eleve))
        EAnnulationSaisieHttp::Declencher(LireChaine(HttpSaisiesAbsence_RS_EleveHorsCours));
      for (TNoeudXml absence : noeudEleve.Selectionner("Absence")) {
        uint32_t debut = 0, fin = 0;
        Verifier(absence.Attribut("E").has_value() &&
                 TXmlUtilitaireProduit::GetCardinal(absence, "PlaceDebut", debut) &&
                 TXmlUtilitaireProduit::GetCardinal(absence, "PlaceFin", fin));
        switch (TXmlUtilitaireXi::GetEtat(absence)) {
          case XmlEtatNoeud_Creation: {
            bool reglee = false;
            uint32_t motif = 0;
            Verifier(TXmlUtilitaireProduit::GetBoolean(absence, "Reglee", reglee) &&
                     motifs.GetNumeroNoeud(absence, "Motif", motif));
            ServiceAbsenceEleve(base)->AjouterPeriode(eleve, semaine, static_cast<int32_t>(debut), semaine,
                                                      static_cast<int32_t>(fin), reglee, motif);
            break;
          }
          case XmlEtatNoeud_Suppression:
            ServiceAbsenceEleve(base)->SupprimerPeriode(eleve, semaine, static_cast<int32_t>(debut), semaine,
                                                        static_cast<int32_t>(fin));
            break;
          default:
            break;
        }
      }
    } catch (const std::exception& e) {
      if (!AParametres.TraiterException(e)) throw;
    }
  }
}

}  // namespace korvo
