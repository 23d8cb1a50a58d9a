// TServiceEnteteCP: the product-independent level of the letterhead service: every operation on one letterhead or
// a batch of them, on the letterhead table alone. Operations entered from the network are held to the remote guard.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServiceZK_Entete.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TXiEnteteCP;

class TServiceEnteteCP : public TServiceEntite, public virtual IServiceEnteteCP {
  KORVO_CLASSE(TServiceEnteteCP, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceEnteteCP)
 public:
  TServiceEnteteCP(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                   TRef<TGardeAppelsDistants> AGarde = nullptr);

  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroEntete, const std::string& ALibelle) override;
  void ModifierAfficherLeLogo(uint32_t ANumeroEntete, bool AAfficherLeLogo) override;
  void ModifierTailleR(uint32_t ANumeroEntete, uint32_t ATailleR) override;
  void ModifierTailleB(uint32_t ANumeroEntete, uint32_t ATailleB) override;
  void ModifierAfficherLeTexte(uint32_t ANumeroEntete, bool AAfficherLeTexte) override;
  void ModifierProportions(uint32_t ANumeroEntete, bool AProportions) override;
  void ModifierAffichageADroite(uint32_t ANumeroEntete, bool AAffichageADroite) override;
  void ModifierAffichageCadre(uint32_t ANumeroEntete, bool AAffichageCadre) override;
  void ModifierTexte(uint32_t ANumeroEntete, uint32_t AIndex, const std::string& ATexte) override;
  void ModifierAutorisationTexte(uint32_t ANumeroEntete, uint32_t AIndex, bool AAutorisationTexte) override;
  void ModifierPolice(uint32_t ANumeroEntete, uint32_t AIndex, const std::string& APolice) override;
  void ModifierHeight(uint32_t ANumeroEntete, uint32_t AIndex, uint16_t AHeight) override;
  void ModifierStyle(uint32_t ANumeroEntete, uint32_t AIndex, uint16_t AStyle) override;
  void ModifierCouleur(uint32_t ANumeroEntete, uint32_t AIndex, int32_t ACouleur) override;
  void ModifierAlignementTexte(uint32_t ANumeroEntete, TypeAlignementTexte AAlignementTexte) override;
  void ModifierLogo(uint32_t ANumeroEntete, const std::vector<uint8_t>& ALogo) override;
  void SupprimerLogo(uint32_t ANumeroEntete) override;
  void _Supprimer(uint32_t ANumeroEntete) override;
  [[nodiscard]] TRef<IResultat> _SupprimerTableau(const std::vector<uint32_t>& ATableauEntetes,
                                                  TypeOptionOperationTableau AOption) override;
  void CreerSurModele(TypeEnteteCP& AEntete, uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroEntete, TypeEnteteCP& AEntete) override;

 protected:
  void DefinirProxies() override;
  // The declarations of the product-independent methods on a description that holds them.
  void DeclarerParametresCP(IInfoServiceInvocable* AInfo);

  TXiEnteteCP* XiEntete() const { return FXiEntete; }

 private:
  // One field of the stored record set and written back, after the modification check.
  template <class V>
  void ModifierChamp(uint32_t ANumeroEntete, V TypeEnteteCP::*AChamp, const V& AValeur);
  // One line of a per-line array (1 to N); another index does nothing.
  template <class V, size_t N>
  void ModifierLigne(uint32_t ANumeroEntete, uint32_t AIndex, std::array<V, N> TypeEnteteCP::*AChamp, const V& AValeur);

  TXiEnteteCP* FXiEntete;
};

}  // namespace korvo
