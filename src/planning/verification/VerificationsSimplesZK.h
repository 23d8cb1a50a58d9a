// The simple article checks of the planning tables (one rule on one article each), the service operations their
// own repairs call (TServicesReparationsZK, replaceable by tests), and the table of which verifier adds which checks.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/verification/VerificationArticleZK.h"

namespace korvo {

class TBaseXiZK;

KORVO_RS(VerificationsSimplesZK, DestinataireIncorrect, "NumeroDestinataire incorrect");
KORVO_RS(VerificationsSimplesZK, CibleIncorrecte, "NumeroCible incorrect");
KORVO_RS(VerificationsSimplesZK, AppelCoursPere, "pas d'appels sur les cours pères");
KORVO_RS(VerificationsSimplesZK, CiviliteVide, "La civilité n°%d a un libellé vide.");
KORVO_RS(VerificationsSimplesZK, DemandeSansHistorique,
         "Demande Annulée/Validée/Refusée sans historique cours affecté");
KORVO_RS(VerificationsSimplesZK, DemandeAvecHistorique, "Demande en attente avec un historique cours affecté");
KORVO_RS(VerificationsSimplesZK, PlaceNonPlace, "Une place plus grande que NONPLACE");
KORVO_RS(VerificationsSimplesZK, IndispoCours, "Problème de place de fin avec indispo cours n° %d");
KORVO_RS(VerificationsSimplesZK, IndispoRessource, "Problème de place de fin avec indispo ressource n° %d");
KORVO_RS(VerificationsSimplesZK, FormatSansFichier,
         "Les parametres d'impression  n°%d référence un fichier externe inexistant");
KORVO_RS(VerificationsSimplesZK, FormatMauvaisGenre,
         "Les parametres d'impression n°%d référence un fichier du mauvais genre");
KORVO_RS(VerificationsSimplesZK, GenreEtablissementVide, "Le genre établissement n°%d a un libellé vide.");
KORVO_RS(VerificationsSimplesZK, OptionsMaquette, "Problème avec les options de la maquette");
KORVO_RS(VerificationsSimplesZK, MatiereBooleen,
         "La matière n°%d a un champ de type booléen dont l'ORD ne vaut ni 0 ni 1.");
KORVO_RS(VerificationsSimplesZK, MatiereVide, "La matière n°%d a un libellé vide.");
KORVO_RS(VerificationsSimplesZK, MatiereARenommer, "#####A Renommer#####");
KORVO_RS(VerificationsSimplesZK, MemoSansCours, "Le mémo cours n°%d n'a pas de cours associé.");
KORVO_RS(VerificationsSimplesZK, ProtectionCoursFils, "NumeroCours est cours fils");
KORVO_RS(VerificationsSimplesZK, QuotiteNonProfesseur,
         "Une quotite ne peut être associée qu'à une ressource du genre professeur");
KORVO_RS(VerificationsSimplesZK, DomaineAnnulation,
         "Domaine AnnulationCoursRessource plus grand que le domaine AnnulationCours");
KORVO_RS(VerificationsSimplesZK, NiveauIncorrect, "Niveau incorrect");
KORVO_RS(VerificationsSimplesZK, FamilleCoursPere, "Problème avec une relation famille sur un cours père");
KORVO_RS(VerificationsSimplesZK, GenreFamille, "Problème de genre avec la relation famille n°%d");
KORVO_RS(VerificationsSimplesZK, ServiceAbsent, "Service indisponible pour la réparation : %s");

// The service operations the own repairs call, with their checks (rights, protections) as for any caller. Each
// raises on a refusal.
class TServicesReparationsZK {
 public:
  virtual ~TServicesReparationsZK() = default;
  virtual void ModifierCiviliteEleve(uint32_t eleve, uint32_t civilite) = 0;
  virtual void ModifierCiviliteResponsable(uint32_t responsable, uint32_t civilite) = 0;
  virtual void ModifierCiviliteProfesseur(uint32_t professeur, uint32_t civilite) = 0;
  virtual void SupprimerCivilite(uint32_t civilite) = 0;
  virtual void ModifierGenreEtablissement(uint32_t etablissement, uint32_t genre) = 0;
  virtual void SupprimerGenreEtablissement(uint32_t genre) = 0;
  virtual void SupprimerMatiere(uint32_t matiere) = 0;
  virtual void ModifierLibelleMatiere(uint32_t matiere, const std::string& libelle) = 0;
};

// What gives the own repairs their services for a base; by default the base's registered services (an operation
// whose service the base lacks raises "Service indisponible pour la réparation"). Tests replace it.
using TFabriqueServicesReparationsZK = std::function<std::unique_ptr<TServicesReparationsZK>(TBaseXiZK&)>;
TFabriqueServicesReparationsZK& FabriqueServicesReparationsZK();

// Letters and SMS: the recipient, or the target, of a known kind (0 to 5) must exist.
template <class T, bool Cible>
class TVerificateurIndividuEnvoi : public TVerificationArticleZKCorrectionSuppression {
 public:
  [[nodiscard]] TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle* options) override;
};

struct TypeLettreEnvoyeeCP;
struct TypeSMSEnvoyeCP;

#define KORVO_VERIFICATION_ENVOI(Nom, Type, Cible)                 \
  class Nom : public TVerificateurIndividuEnvoi<Type, Cible> {     \
    KORVO_CLASSE(Nom, TVerificationArticleZKCorrectionSuppression) \
  };
KORVO_VERIFICATION_ENVOI(TVerificateurDestinataireDeLettreEnvoyee, TypeLettreEnvoyeeCP, false)
KORVO_VERIFICATION_ENVOI(TVerificateurCibleDeLettreEnvoyee, TypeLettreEnvoyeeCP, true)
KORVO_VERIFICATION_ENVOI(TVerificateurDestinataireDeSMSEnvoye, TypeSMSEnvoyeCP, false)
KORVO_VERIFICATION_ENVOI(TVerificateurCibleDeSMSEnvoye, TypeSMSEnvoyeCP, true)
#undef KORVO_VERIFICATION_ENVOI

// True when the individual of kind `genre` (0 teacher, 1 student, 2 parent, 3 staff, 4 company, 5 internship
// tutor) exists; other kinds are not checked (True).
bool IndividuExiste(TBaseXiZK& base, int32_t genre, uint32_t numero);

}  // namespace korvo
