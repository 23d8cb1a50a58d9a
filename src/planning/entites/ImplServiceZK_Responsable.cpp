#include "planning/entites/ImplServiceZK_Responsable.h"

#include <string_view>
#include <tuple>
#include <utility>

#include "bases/NetBase.h"
#include "bases/NetXi.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/SerialisateurArticle.h"
#include "planning/services/ServiceZK_RelationEleveResponsable.h"
#include "planning/services/ServicesVoisinsRessource.h"

namespace korvo {

void TServiceResponsable::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  InitialiserSerialisateurArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceResponsable>();
  TBaseXiZK& b = *BaseZK();
  TNetXi* stockee =
      NetBase() ? dynamic_cast<TNetXi*>(NetBase()->GetNetDonneeParNom(NomStockageTable(b.XiResponsable))) : nullptr;
  DeclarerSerialisateurArticle<TypeResponsable>(info.get(), "CreerSurModele", "AResponsable", stockee);
  DeclarerParametreNumeroArticle(info.get(), "CreerSurModele", "ANumeroCree", b.XiResponsable);
  DeclarerSerialisateurArticle<TypeResponsable>(info.get(), "Modifier", "AResponsable", stockee);
  // Every other method in interface order: the guardian (or the guardians of the batch), then its value.
  const struct {
    const char* Methode;
    const char* Valeur;
    TXiClientServeur_* Table;
  } methodes[] = {{"Modifier", nullptr, nullptr},
                  {"ModifierVille", "ANumeroVille", b.XiLieu},
                  {"ModifierVilleTableau", "ANumeroVille", b.XiLieu},
                  {"ModifierPays", "ANumeroPays", b.XiPays},
                  {"ModifierPaysTableau", "ANumeroPays", b.XiPays},
                  {"ModifierDestinataireEnvoiInfo", nullptr, nullptr},
                  {"ModifierDestinataireEnvoiInfoTableau", nullptr, nullptr},
                  {"ModifierSituation", "ANumeroSituation", b.XiSituation},
                  {"ModifierSituationTableau", "ANumeroSituation", b.XiSituation},
                  {"ModifierProfession", "ANumeroProfession", b.XiProfession},
                  {"ModifierProfessionTableau", "ANumeroProfession", b.XiProfession},
                  {"ModifierAutorisationSMS", nullptr, nullptr},
                  {"ModifierAutorisationSMSTableau", nullptr, nullptr},
                  {"ModifierCivilite", "ANumeroCivilite", b.XiCivilite},
                  {"ModifierCiviliteTableau", "ANumeroCivilite", b.XiCivilite},
                  {"ModifierProvince", "ANumeroProvince", b.XiProvince},
                  {"ModifierProvinceTableau", "ANumeroProvince", b.XiProvince},
                  {"Supprimer", nullptr, nullptr},
                  {"SupprimerTableau", nullptr, nullptr},
                  {"ModifierTelephonePortableIndicatif", nullptr, nullptr},
                  {"ModifierTelephonePortableIndicatifTableau", nullptr, nullptr}};
  for (const auto& m : methodes) {
    const std::string_view nom = m.Methode;
    const bool tableau = nom.size() > 7 && nom.substr(nom.size() - 7) == "Tableau";
    DeclarerParametreNumeroArticle(info.get(), m.Methode,
                                   tableau ? "ATableauResponsables.Elements" : "ANumeroResponsable", b.XiResponsable);
    if (m.Valeur) DeclarerParametreNumeroArticle(info.get(), m.Methode, m.Valeur, m.Table);
  }
  RecenserProxyEntite<IServiceResponsable>(this);
}

void TServiceResponsable::VerifierReferences(const TypeResponsable& AResponsable) const {
  TBaseXiZK& b = *BaseZK();
  if (AResponsable.NumeroSituation != 0) VerifierExistence(b.XiSituation, AResponsable.NumeroSituation);
  if (AResponsable.NumeroCivilite != 0) VerifierExistence(b.XiCivilite, AResponsable.NumeroCivilite);
  if (AResponsable.NumeroProfession != 0) VerifierExistence(b.XiProfession, AResponsable.NumeroProfession);
}

template <class F>
void TServiceResponsable::ModifierResponsable(uint32_t ANumeroResponsable, F&& AChangement) {
  VerifierAppelant(&DroitModifierParents);
  TXiResponsable& xi = *BaseZK()->XiResponsable;
  VerifierModificationAutorisee(&xi, ANumeroResponsable);
  TypeResponsable r;
  xi.LireArticleExistant(ANumeroResponsable, r);
  std::forward<F>(AChangement)(r);
  xi.ModifierArticle(ANumeroResponsable, r);
}

template <class F>
void TServiceResponsable::ModifierReference(uint32_t ANumeroResponsable, const TCustomXiAbstrait* ATable,
                                            uint32_t AValeur, F&& AChangement) {
  VerifierAppelant(&DroitModifierParents);
  if (AValeur != 0) VerifierExistence(ATable, AValeur);
  ModifierResponsable(ANumeroResponsable, std::forward<F>(AChangement));
}

template <class F>
TRef<IResultat> TServiceResponsable::Tableau(const std::vector<uint32_t>& ANumeros, TypeOptionOperationTableau AOption,
                                             F&& AOperation) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiResponsable, ANumeros, AOption, std::forward<F>(AOperation));
}

void TServiceResponsable::CreerSurModele(TypeResponsable& AResponsable, uint32_t& ANumeroCree) {
  VerifierAppelant(&DroitCreerParents);
  VerifierReferences(AResponsable);
  ANumeroCree = BaseZK()->XiResponsable->CreerArticle(AResponsable);
}

void TServiceResponsable::Modifier(uint32_t ANumeroResponsable, TypeResponsable& AResponsable) {
  VerifierAppelant(&DroitModifierParents);
  VerifierReferences(AResponsable);
  ModifierResponsable(ANumeroResponsable, [&](TypeResponsable& r) {
    const uint32_t ident = r.Ident;
    r = AResponsable;
    r.Ident = ident;
  });
}

void TServiceResponsable::ModifierVille(uint32_t ANumeroResponsable, uint32_t ANumeroVille) {
  ModifierReference(ANumeroResponsable, BaseZK()->XiLieu, ANumeroVille,
                    [&](TypeResponsable& r) { r.Adresse.Ville = ANumeroVille; });
}

TRef<IResultat> TServiceResponsable::ModifierVilleTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                          uint32_t ANumeroVille, TypeOptionOperationTableau AOption) {
  return Tableau(ATableauResponsables, AOption, [&](uint32_t n) { ModifierVille(n, ANumeroVille); });
}

void TServiceResponsable::ModifierPays(uint32_t ANumeroResponsable, uint32_t ANumeroPays) {
  ModifierReference(ANumeroResponsable, BaseZK()->XiPays, ANumeroPays,
                    [&](TypeResponsable& r) { r.Adresse.NumeroPays = ANumeroPays; });
}

TRef<IResultat> TServiceResponsable::ModifierPaysTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                         uint32_t ANumeroPays, TypeOptionOperationTableau AOption) {
  return Tableau(ATableauResponsables, AOption, [&](uint32_t n) { ModifierPays(n, ANumeroPays); });
}

void TServiceResponsable::ModifierDestinataireEnvoiInfo(uint32_t ANumeroResponsable, bool ADestinataireEnvoiInfo) {
  ModifierResponsable(ANumeroResponsable,
                      [&](TypeResponsable& r) { r.DestinataireEnvoiInfo = ADestinataireEnvoiInfo; });
}

TRef<IResultat> TServiceResponsable::ModifierDestinataireEnvoiInfoTableau(
    const std::vector<uint32_t>& ATableauResponsables, bool ADestinataireEnvoiInfo,
    TypeOptionOperationTableau AOption) {
  return Tableau(ATableauResponsables, AOption,
                 [&](uint32_t n) { ModifierDestinataireEnvoiInfo(n, ADestinataireEnvoiInfo); });
}

void TServiceResponsable::ModifierSituation(uint32_t ANumeroResponsable, uint32_t ANumeroSituation) {
  ModifierReference(ANumeroResponsable, BaseZK()->XiSituation, ANumeroSituation,
                    [&](TypeResponsable& r) { r.NumeroSituation = ANumeroSituation; });
}

TRef<IResultat> TServiceResponsable::ModifierSituationTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                              uint32_t ANumeroSituation,
                                                              TypeOptionOperationTableau AOption) {
  return Tableau(ATableauResponsables, AOption, [&](uint32_t n) { ModifierSituation(n, ANumeroSituation); });
}

void TServiceResponsable::ModifierProfession(uint32_t ANumeroResponsable, uint32_t ANumeroProfession) {
  ModifierReference(ANumeroResponsable, BaseZK()->XiProfession, ANumeroProfession,
                    [&](TypeResponsable& r) { r.NumeroProfession = ANumeroProfession; });
}

TRef<IResultat> TServiceResponsable::ModifierProfessionTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                               uint32_t ANumeroProfession,
                                                               TypeOptionOperationTableau AOption) {
  return Tableau(ATableauResponsables, AOption, [&](uint32_t n) { ModifierProfession(n, ANumeroProfession); });
}

TRef<IResultat> TServiceResponsable::ModifierAutorisationSMS(uint32_t ANumeroResponsable, bool AAutorisationSMS) {
  VerifierAppelant(&DroitModifierParents);
  TXiResponsable& xi = *BaseZK()->XiResponsable;
  VerifierModificationAutorisee(&xi, ANumeroResponsable);
  TypeResponsable r;
  xi.LireArticleExistant(ANumeroResponsable, r);
  if (r.SMSAutorise == AAutorisationSMS) return nullptr;
  if (AAutorisationSMS && r.TelephonePortable.Numero.empty())
    return TRef<IResultat>(CreerRef<TResultatBaseSMSimpossibleSansNoTelephone>());
  r.SMSAutorise = AAutorisationSMS;
  xi.ModifierArticle(ANumeroResponsable, r);
  return nullptr;
}

TRef<IResultat> TServiceResponsable::ModifierAutorisationSMSTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                                    bool AAutorisationSMS,
                                                                    TypeOptionOperationTableau AOption) {
  return Tableau(ATableauResponsables, AOption,
                 [&](uint32_t n) { return ModifierAutorisationSMS(n, AAutorisationSMS); });
}

void TServiceResponsable::ModifierCivilite(uint32_t ANumeroResponsable, uint32_t ANumeroCivilite) {
  ModifierReference(ANumeroResponsable, BaseZK()->XiCivilite, ANumeroCivilite,
                    [&](TypeResponsable& r) { r.NumeroCivilite = ANumeroCivilite; });
}

TRef<IResultat> TServiceResponsable::ModifierCiviliteTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                             uint32_t ANumeroCivilite,
                                                             TypeOptionOperationTableau AOption) {
  return Tableau(ATableauResponsables, AOption, [&](uint32_t n) { ModifierCivilite(n, ANumeroCivilite); });
}

void TServiceResponsable::ModifierProvince(uint32_t ANumeroResponsable, uint32_t ANumeroProvince) {
  ModifierReference(ANumeroResponsable, BaseZK()->XiProvince, ANumeroProvince,
                    [&](TypeResponsable& r) { r.Adresse.NumeroProvince = ANumeroProvince; });
}

TRef<IResultat> TServiceResponsable::ModifierProvinceTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                             uint32_t ANumeroProvince,
                                                             TypeOptionOperationTableau AOption) {
  return Tableau(ATableauResponsables, AOption, [&](uint32_t n) { ModifierProvince(n, ANumeroProvince); });
}

void TServiceResponsable::Supprimer(uint32_t ANumeroResponsable) {
  VerifierAppelant(&DroitSupprimerParents);
  TBaseXiZK& b = *BaseZK();
  VerifierSuppressionAutorisee(b.XiResponsable, ANumeroResponsable);
  EnTransaction([&] {
    const std::vector<uint32_t> liens = b.XiRelationEleveResponsable->ChercherParNumeroResponsable(ANumeroResponsable);
    if (!liens.empty()) std::ignore = ServiceRelationEleveResponsable(b)->SupprimerTableau(liens, OOT_AnnulerSiErreur);
    ServiceDeBase<IServiceLettreEnvoyee>(b)->GererSuppressionCibleOuDestinataire(GI_Parent, ANumeroResponsable);
    ServiceDeBase<IServiceSMSEnvoye>(b)->GererSuppressionCibleOuDestinataire(GI_Parent, ANumeroResponsable);
    b.XiResponsable->Supprimer(ANumeroResponsable);
  });
}

TRef<IResultat> TServiceResponsable::SupprimerTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                      TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiResponsable, ATableauResponsables, AOption, [&](uint32_t n) { Supprimer(n); });
}

void TServiceResponsable::ModifierTelephonePortableIndicatif(uint32_t ANumeroResponsable,
                                                             const std::string& AIndicatif) {
  ModifierResponsable(ANumeroResponsable, [&](TypeResponsable& r) { r.TelephonePortable.Indicatif = AIndicatif; });
}

TRef<IResultat> TServiceResponsable::ModifierTelephonePortableIndicatifTableau(
    const std::vector<uint32_t>& ATableauResponsables, const std::string& AIndicatif,
    TypeOptionOperationTableau AOption) {
  return Tableau(ATableauResponsables, AOption, [&](uint32_t n) { ModifierTelephonePortableIndicatif(n, AIndicatif); });
}

}  // namespace korvo
