// The checks of the copies of users and user groups that a planning base keeps (against the user base: the original
// exists, the names and the group follow it) and of the web-publication tabs (a published tab has a published
// sub-tab, an unpublished one none). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/verification/VerificationArticleZK.h"

namespace korvo {

class TBaseXiUTI;
class TBaseXiZK;

KORVO_RS(VerificationsCopiesZK, NoOriginalIncorrect, "NoOriginal incorrect");
KORVO_RS(VerificationsCopiesZK, GroupeSansNom, "La copie groupe utilisateur n°%d a un champ nom non renseigné.");
KORVO_RS(VerificationsCopiesZK, GroupeNomPerime, "La copie groupe utilisateur n°%d a un champ nom pas à jour.");
KORVO_RS(VerificationsCopiesZK, UtilisateurSansNom, "La copie utilisateur n°%d a un champ nom non renseigné.");
KORVO_RS(VerificationsCopiesZK, UtilisateurNomPerime, "La copie utilisateur n°%d a un champ nom pas à jour.");
KORVO_RS(VerificationsCopiesZK, UtilisateurPrenomPerime, "La copie utilisateur n°%d a un champ prenom pas à jour.");
KORVO_RS(VerificationsCopiesZK, UtilisateurGroupePerime,
         "La copie utilisateur n°%d a un champ NoCopieGroupe pas à jour.");
KORVO_RS(VerificationsCopiesZK, OngletSansSousOnglet, "Onglets publié sans sous-onglets publiés");
KORVO_RS(VerificationsCopiesZK, OngletDepublie, "Onglets depublié avec sous-onglets publiés");

// The user base the copies of this planning base stand for: the one its queries name, else the registered one;
// null when none (the copy checks then look at nothing, since every copy would seem orphaned).
TBaseXiUTI* BaseUtilisateursDesCopies(TBaseXiZK& base);

#define KORVO_CORRECTION_COPIE(Nom)                                                                     \
  class Nom : public TVerificationArticleZKCorrectionModification {                                     \
    KORVO_CLASSE(Nom, TVerificationArticleZKCorrectionModification)                                     \
   public:                                                                                              \
    [[nodiscard]] TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle* options) override; \
    void CorrigerArticle(void* article) override;                                                       \
  };
#define KORVO_REPARATION_COPIE(Nom)                                                                       \
  class Nom : public TVerificationArticleZK {                                                             \
    KORVO_CLASSE(Nom, TVerificationArticleZK)                                                             \
   public:                                                                                                \
    [[nodiscard]] TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle* options) override;   \
    [[nodiscard]] TRef<IErreur> Corriger(uint32_t numero, TOptionsVerificationArticle* options) override; \
  };
// User-group copies.
KORVO_CORRECTION_COPIE(TVerificateurCopieGroupeUtilisateurNoOriginal)
KORVO_REPARATION_COPIE(TVerificateurCopieGroupeUtilisateurNom)
// User copies.
KORVO_CORRECTION_COPIE(TVerificateurCopieUtilisateurNoOriginal)
KORVO_REPARATION_COPIE(TVerificateurCopieUtilisateurNom)
KORVO_REPARATION_COPIE(TVerificateurCopieUtilisateurNoCopieGroupe)
#undef KORVO_CORRECTION_COPIE
#undef KORVO_REPARATION_COPIE

// Web publication: a tab under the "Espace" root whose publication disagrees with its sub-tabs'. The test lists the
// entries the repair switches.
class TVerificateurPublicationOnglet : public TVerificationArticleZK {
  KORVO_CLASSE(TVerificateurPublicationOnglet, TVerificationArticleZK)
 public:
  [[nodiscard]] TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle* options) override;
  [[nodiscard]] TRef<IErreur> Corriger(uint32_t numero, TOptionsVerificationArticle* options) override;

  std::vector<uint32_t> FArticlesAModifier;
};

}  // namespace korvo
