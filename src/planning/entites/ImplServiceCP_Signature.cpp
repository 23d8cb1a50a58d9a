#include "planning/entites/ImplServiceCP_Signature.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Signature.h"

namespace korvo {

TServiceSignatureCP::TServiceSignatureCP(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                         TBaseXiZK* ABaseZK, TRef<TGardeAppelsDistants> AGarde)
    : TServiceEntite(AListeProxies, ANetBase, ABaseZK, std::move(AGarde)), FXiSignature(ABaseZK->XiSignature) {}

void TServiceSignatureCP::DeclarerNumerosCP(IInfoServiceInvocable* AInfo) {
  DeclarerParametreNumeroArticle(AInfo, "Creer", "ANumeroCree", FXiSignature);
  for (const char* m : {"ModifierLibelle", "ModifierLogo", "_Supprimer"})
    DeclarerParametreNumeroArticle(AInfo, m, "ANumeroSignature", FXiSignature);
}

void TServiceSignatureCP::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  DeclarerNumerosCP(InfoServiceInvocable<IServiceSignatureCP>().get());
  RecenserProxyEntite<IServiceSignatureCP>(this);
}

void TServiceSignatureCP::Creer(const std::string& ALibelle, const std::vector<uint8_t>& ALogo, uint32_t& ANumeroCree) {
  VerifierAppelant();
  TypeSignatureCP signature;
  FXiSignature->InitialiserArticle(signature);
  signature.Libelle = ALibelle;
  signature.Logo = ALogo;
  ANumeroCree = FXiSignature->CreerArticle(signature);
}

void TServiceSignatureCP::ModifierLibelle(uint32_t ANumeroSignature, const std::string& ALibelle) {
  VerifierAppelant();
  ModifierChampArticle(*FXiSignature, ANumeroSignature, &TypeSignatureCP::Libelle, ALibelle);
}

void TServiceSignatureCP::ModifierLogo(uint32_t ANumeroSignature, const std::vector<uint8_t>& ALogo) {
  VerifierAppelant();
  ModifierChampArticle(*FXiSignature, ANumeroSignature, &TypeSignatureCP::Logo, ALogo);
}

void TServiceSignatureCP::_Supprimer(uint32_t ANumeroSignature) {
  VerifierAppelant();
  SupprimerArticle(*FXiSignature, ANumeroSignature);
}

}  // namespace korvo
