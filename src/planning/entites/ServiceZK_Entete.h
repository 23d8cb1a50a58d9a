// IServiceEnteteCP and IServiceEntete: the letterheads printed at the top of letters (their label, logo, five
// lines of text and layout), and their accessors. The principal letterhead the base makes for itself cannot be
// deleted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableCP_Entete.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

// The operations on one letterhead or a batch of them. A line index is 1 to 5 (a font's 1 or 2); another index does
// nothing, not even a check.
class IServiceEnteteCP : public virtual IInterface {
  KORVO_INTERFACE(IServiceEnteteCP, "{A96F5354-8DD4-426F-B87C-6CF60A337002}")
 public:
  // The table's defaults and the label; a label already used is refused by the table.
  virtual void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroEntete, const std::string& ALibelle) = 0;
  virtual void ModifierAfficherLeLogo(uint32_t ANumeroEntete, bool AAfficherLeLogo) = 0;
  virtual void ModifierTailleR(uint32_t ANumeroEntete, uint32_t ATailleR) = 0;
  virtual void ModifierTailleB(uint32_t ANumeroEntete, uint32_t ATailleB) = 0;
  virtual void ModifierAfficherLeTexte(uint32_t ANumeroEntete, bool AAfficherLeTexte) = 0;
  virtual void ModifierProportions(uint32_t ANumeroEntete, bool AProportions) = 0;
  virtual void ModifierAffichageADroite(uint32_t ANumeroEntete, bool AAffichageADroite) = 0;
  virtual void ModifierAffichageCadre(uint32_t ANumeroEntete, bool AAffichageCadre) = 0;
  virtual void ModifierTexte(uint32_t ANumeroEntete, uint32_t AIndex, const std::string& ATexte) = 0;
  virtual void ModifierAutorisationTexte(uint32_t ANumeroEntete, uint32_t AIndex, bool AAutorisationTexte) = 0;
  virtual void ModifierPolice(uint32_t ANumeroEntete, uint32_t AIndex, const std::string& APolice) = 0;
  virtual void ModifierHeight(uint32_t ANumeroEntete, uint32_t AIndex, uint16_t AHeight) = 0;
  virtual void ModifierStyle(uint32_t ANumeroEntete, uint32_t AIndex, uint16_t AStyle) = 0;
  virtual void ModifierCouleur(uint32_t ANumeroEntete, uint32_t AIndex, int32_t ACouleur) = 0;
  virtual void ModifierAlignementTexte(uint32_t ANumeroEntete, TypeAlignementTexte AAlignementTexte) = 0;
  virtual void ModifierLogo(uint32_t ANumeroEntete, const std::vector<uint8_t>& ALogo) = 0;
  virtual void SupprimerLogo(uint32_t ANumeroEntete) = 0;
  // In a transaction of its own; the principal letterhead is refused (TResultatBaseArticleParDefaut), as is one
  // that a template or a sent letter names.
  virtual void _Supprimer(uint32_t ANumeroEntete) = 0;
  [[nodiscard]] virtual TRef<IResultat> _SupprimerTableau(const std::vector<uint32_t>& ATableauEntetes,
                                                          TypeOptionOperationTableau AOption) = 0;
  // The caller's whole record, its origin included.
  virtual void CreerSurModele(TypeEnteteCP& AEntete, uint32_t& ANumeroCree) = 0;
  // The caller's record, with the stored identifier, becomes the letterhead (no modification check).
  virtual void ModifierSurModele(uint32_t ANumeroEntete, TypeEnteteCP& AEntete) = 0;

 protected:
  ~IServiceEnteteCP() = default;
};
#define KORVO_METHODES_SERVICE_ENTETE_CP                                                                          \
  (Creer, ALibelle, out ANumeroCree), (ModifierLibelle, ANumeroEntete, ALibelle),                                 \
      (ModifierAfficherLeLogo, ANumeroEntete, AAfficherLeLogo), (ModifierTailleR, ANumeroEntete, ATailleR),       \
      (ModifierTailleB, ANumeroEntete, ATailleB), (ModifierAfficherLeTexte, ANumeroEntete, AAfficherLeTexte),     \
      (ModifierProportions, ANumeroEntete, AProportions),                                                         \
      (ModifierAffichageADroite, ANumeroEntete, AAffichageADroite),                                               \
      (ModifierAffichageCadre, ANumeroEntete, AAffichageCadre), (ModifierTexte, ANumeroEntete, AIndex, ATexte),   \
      (ModifierAutorisationTexte, ANumeroEntete, AIndex, AAutorisationTexte),                                     \
      (ModifierPolice, ANumeroEntete, AIndex, APolice), (ModifierHeight, ANumeroEntete, AIndex, AHeight),         \
      (ModifierStyle, ANumeroEntete, AIndex, AStyle), (ModifierCouleur, ANumeroEntete, AIndex, ACouleur),         \
      (ModifierAlignementTexte, ANumeroEntete, AAlignementTexte), (ModifierLogo, ANumeroEntete, ALogo),           \
      (SupprimerLogo, ANumeroEntete), (_Supprimer, ANumeroEntete), (_SupprimerTableau, ATableauEntetes, AOption), \
      (CreerSurModele, AEntete, out ANumeroCree), (ModifierSurModele, ANumeroEntete, AEntete)
KORVO_INVOCABLE(IServiceEnteteCP, KORVO_METHODES_SERVICE_ENTETE_CP);

// The letterheads of a planning base: the deletions again, in the caller's transaction.
class IServiceEntete : public virtual IServiceEnteteCP {
  KORVO_INTERFACE(IServiceEntete, "{2B3E4AD7-6716-4BB4-910B-E07320A3D785}")
 public:
  virtual void Supprimer(uint32_t ANumeroEntete) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauEntetes,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceEntete() = default;
};
KORVO_INVOCABLE(IServiceEntete, KORVO_METHODES_SERVICE_ENTETE_CP, (Supprimer, ANumeroEntete),
                (SupprimerTableau, ATableauEntetes, AOption));

inline TRef<IServiceEntete> ServiceEntete(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceEntete>();
}
inline TRef<IServiceEntete> ServiceEntete(TBaseXi& ABase) { return ServiceDeBase<IServiceEntete>(ABase); }

}  // namespace korvo
