#include "planning/entites/ImplServiceCP_SMSEnvoye.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_SMSEnvoye.h"
#include "planning/schema/TableZK_SMSType.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

TServiceSMSEnvoyeCP::TServiceSMSEnvoyeCP(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                         TBaseXiZK* ABaseZK, TRef<TGardeAppelsDistants> AGarde)
    : TServiceEntite(AListeProxies, ANetBase, ABaseZK, std::move(AGarde)), FXiSMSEnvoye(ABaseZK->XiSMSEnvoye) {}

void TServiceSMSEnvoyeCP::DeclarerNumerosCP(IInfoServiceInvocable* AInfo) {
  TXiSMSType* types = BaseZK()->XiSMSType;
  for (const char* m : {"ModifierSMSType", "ModifierEtat", "Supprimer"})
    DeclarerParametreNumeroArticle(AInfo, m, "ANumeroSMSEnvoye", FXiSMSEnvoye);
  for (const char* m : {"ModifierSMSTypeTableau", "SupprimerTableau"})
    DeclarerParametreNumeroArticle(AInfo, m, "ATableauSMSEnvoyes.Elements", FXiSMSEnvoye);
  for (const char* m : {"ModifierSMSType", "ModifierSMSTypeTableau"})
    DeclarerParametreNumeroArticle(AInfo, m, "ANumeroSMSType", types);
}

void TServiceSMSEnvoyeCP::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatDebug();
  InitialiserSerialisateurNumeroArticle();
  DeclarerNumerosCP(InfoServiceInvocable<IServiceSMSEnvoyeCP>().get());
  RecenserProxyEntite<IServiceSMSEnvoyeCP>(this);
}

TRef<IResultat> TServiceSMSEnvoyeCP::ModifierSMSType(uint32_t ANumeroSMSEnvoye, uint32_t ANumeroSMSType) {
  VerifierAppelant();
  // The label the SMS was sent with stays.
  TypeSMSEnvoyeCP sms;
  FXiSMSEnvoye->LireArticleExistant(ANumeroSMSEnvoye, sms);
  sms.NumeroSMSType = ANumeroSMSType;
  FXiSMSEnvoye->ModifierArticle(ANumeroSMSEnvoye, sms);
  return nullptr;
}

TRef<IResultat> TServiceSMSEnvoyeCP::ModifierSMSTypeTableau(const std::vector<uint32_t>& ATableauSMSEnvoyes,
                                                            uint32_t ANumeroSMSType,
                                                            TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableauResultats(r.get(), FXiSMSEnvoye, ATableauSMSEnvoyes, AOption,
                                   [&](uint32_t n) { return ModifierSMSType(n, ANumeroSMSType); });
}

TRef<IResultat> TServiceSMSEnvoyeCP::ModifierEtat(uint32_t ANumeroSMSEnvoye, int32_t ACodeStatut,
                                                  const std::string& AErreur, double ACout) {
  VerifierAppelant();
  VerifierModificationAutorisee(FXiSMSEnvoye, ANumeroSMSEnvoye);
  TypeSMSEnvoyeCP sms;
  FXiSMSEnvoye->LireArticleExistant(ANumeroSMSEnvoye, sms);
  sms.CodeStatut = ACodeStatut;
  sms.Erreur = AErreur;
  sms.Cout = ACout;
  FXiSMSEnvoye->ModifierArticle(ANumeroSMSEnvoye, sms);
  return nullptr;
}

TRef<IResultat> TServiceSMSEnvoyeCP::Supprimer(uint32_t ANumeroSMSEnvoye) {
  VerifierAppelant();
  EnTransaction([&] {
    VerifierSuppressionAutorisee(FXiSMSEnvoye, ANumeroSMSEnvoye);
    AvantSuppression(ANumeroSMSEnvoye);
    FXiSMSEnvoye->Supprimer(ANumeroSMSEnvoye);
  });
  return nullptr;
}

TRef<IResultat> TServiceSMSEnvoyeCP::SupprimerTableau(const std::vector<uint32_t>& ATableauSMSEnvoyes,
                                                      TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
  return OperationTableauResultats(r.get(), FXiSMSEnvoye, ATableauSMSEnvoyes, AOption,
                                   [&](uint32_t n) { return Supprimer(n); });
}

TRef<IResultat> TServiceSMSEnvoyeCP::SupprimerTous(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(FXiSMSEnvoye->Numeros().Items(), AOption);
}

}  // namespace korvo
