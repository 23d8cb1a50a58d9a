// The product-independent results of the service layer (their texts, whether each is a failure or a
// cancellation), the partial results of the three kinds of batch and their creation functions. Only the
// children of a result travel; the class name carries its identity and the text is recomputed on each side.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/ResultatOperationTableau.h"
#include "planning/services/GuidsServices.h"

namespace korvo {

KORVO_RS(ResultatBase, ErreurAnnulationTraitementAvecErreur, "Erreur sur traitement comptabilisée dans les Echecs");
KORVO_RS(ResultatBase, ErreurAnnulationTraitementSansErreur, "Erreur sur traitement comptabilisée dans les Succes");
KORVO_RS(ResultatBase, ErreurDroitsInsuffisants, "Droits insuffisants");
KORVO_RS(ResultatBase, ErreurSuppressionElement, "Erreur(s) lors de la suppression d'un article");
KORVO_RS(ResultatBase, ErreurModificationElement, "Modification impossible");
KORVO_RS(ResultatBase, ErreurModificationElementParDefaut, "C'est un article par défaut !!");
KORVO_RS(ResultatBase, LettreOriginaleInexistante,
         "Le modèle original de la lettre type est introuvable sur le disque.");
KORVO_RS(ResultatBase, RepertoireLettresOriginalesInexistant,
         "Le répertoire contenant les lettres types originales n'existe pas.");
KORVO_RS(ResultatBase, LoginDejaUtilise, "Cet identifiant est déjà utilisé !");
KORVO_RS(ResultatBase, ErreurFichierPhoto, "Erreur lors de la manipulation d'un fichier photo");
KORVO_RS(ResultatBase, ErreurSuppressionTableau, "Erreur(s) lors de la suppression d'un tableau d'articles");
KORVO_RS(ResultatBase, ErreurModificationTableau, "Erreur(s) lors de la modification d'un tableau d'articles");
KORVO_RS(ResultatBase, ErreurCreationTableau, "Erreur(s) lors de la création d'un tableau d'articles");

// A result class whose text is its resource string (constructors of its parent kept).
#define KORVO_RESULTAT(Nom, Parente, Chaine)                                \
  class Nom : public Parente {                                              \
    KORVO_SERIALISABLE(Nom, Parente)                                        \
   public:                                                                  \
    using Parente::Parente;                                                 \
    std::string GetTexte() override { return ::korvo::LireChaine(Chaine); } \
  }
// The same, a cancellation as well.
#define KORVO_RESULTAT_ANNULATION(Nom, Parente, Chaine)                     \
  class Nom : public Parente {                                              \
    KORVO_SERIALISABLE(Nom, Parente)                                        \
   public:                                                                  \
    using Parente::Parente;                                                 \
    std::string GetTexte() override { return ::korvo::LireChaine(Chaine); } \
    bool EstAnnulation() override { return true; }                          \
  }

// Marks the refusal for lack of rights among the children of a batch result.
class IResultatDroitsInsuffisant : public virtual IInterface {
  KORVO_INTERFACE(IResultatDroitsInsuffisant, guids::IResultatDroitsInsuffisant)

 protected:
  ~IResultatDroitsInsuffisant() = default;
};

// A failure and a cancellation.
KORVO_RESULTAT_ANNULATION(TResultatBaseAnnulationTraitementAvecErreur, TResultatBase,
                          ResultatBase_RS_ErreurAnnulationTraitementAvecErreur);
// A cancellation only: a transaction ended with it commits, a batch counts its article as cancelled.
KORVO_RESULTAT_ANNULATION(TResultatBaseAnnulationTraitementSansErreur, TResultat,
                          ResultatBase_RS_ErreurAnnulationTraitementSansErreur);

// "Droits insuffisants": raised as EResultatAnnulation.
class TResultatBaseDroitsInsuffisants : public TResultatBaseAnnulationTraitementAvecErreur,
                                        public virtual IResultatDroitsInsuffisant {
  KORVO_SERIALISABLE(TResultatBaseDroitsInsuffisants, TResultatBaseAnnulationTraitementAvecErreur)
  KORVO_INTERFACES(TResultatBaseAnnulationTraitementAvecErreur, IResultatDroitsInsuffisant)
 public:
  std::string GetTexte() override { return LireChaine(ResultatBase_RS_ErreurDroitsInsuffisants); }
};

KORVO_RESULTAT(TResultatBaseSuppressionElementImpossible, TResultatBase, ResultatBase_RS_ErreurSuppressionElement);
KORVO_RESULTAT(TResultatBaseModificationElementImpossible, TResultatBase, ResultatBase_RS_ErreurModificationElement);
KORVO_RESULTAT(TResultatBaseModificationElementParDefautImpossible, TResultatBase,
               ResultatBase_RS_ErreurModificationElementParDefaut);
KORVO_RESULTAT(TResultatLettreOriginaleInexistante, TResultatBase, ResultatBase_RS_LettreOriginaleInexistante);
KORVO_RESULTAT(TResultatRepertoireLettresOriginalesInexistant, TResultatBase,
               ResultatBase_RS_RepertoireLettresOriginalesInexistant);
KORVO_RESULTAT(TResultatBaseLoginDejaUtilise, TResultatBase, ResultatBase_RS_LoginDejaUtilise);
// Neither a failure nor a cancellation: a transaction ended with it commits, a batch counts a success.
KORVO_RESULTAT(TResultatErreurFichierPhoto, TResultat, ResultatBase_RS_ErreurFichierPhoto);

// The partial results of the batches: a failure when an article failed.
KORVO_RESULTAT(TResultatBaseSuppressionTableauPartielle, TResultatOperationTableau,
               ResultatBase_RS_ErreurSuppressionTableau);
KORVO_RESULTAT(TResultatBaseModificationTableauPartielle, TResultatOperationTableau,
               ResultatBase_RS_ErreurModificationTableau);
KORVO_RESULTAT(TResultatBaseCreationTableauPartielle, TResultatOperationTableau, ResultatBase_RS_ErreurCreationTableau);

// A new batch result of each kind through its edition interface. With AToleranceArticlesAbsents, a failed
// article that no longer exists is written as an empty identifier instead of raising.
[[nodiscard]] TRef<IEditionResultatOperationTableau> CreerResultatSuppressionTableau(bool AToleranceArticlesAbsents);
[[nodiscard]] TRef<IEditionResultatOperationTableau> CreerResultatModificationTableau(bool AToleranceArticlesAbsents);
[[nodiscard]] TRef<IEditionResultatOperationTableau> CreerResultatCreationTableau(bool AToleranceArticlesAbsents);

// Raises a new result of class T (Declencher raises every result).
template <class T>
[[noreturn]] void DeclencherResultat() {
  TRef<IResultat>(CreerRef<T>())->Declencher();
  throw Exception(LireChaine(ResultatBase_RS_ErreurModificationElement));
}

// A failed result of a called service raises; any other passes.
inline void Exiger(const TRef<IResultat>& AResultat) {
  if (AResultat && AResultat->EstErreur()) AResultat->Declencher();
}

// Declares the classes of this unit (and the two letter results) once.
void InitialiserResultatBase();

}  // namespace korvo
