#include "planning/entites/ImplServiceZK_MaitreDeStage.h"

#include <tuple>
#include <utility>

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/entites/ServiceZK_LettreEnvoyee.h"
#include "planning/entites/ServiceZK_SMSEnvoye.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ServiceZK_Famille.h"

namespace korvo {

void TServiceMaitreDeStage::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceMaitreDeStage>();
  TBaseXiZK& b = *BaseZK();
  TXiMaitreDeStage* xi = b.XiMaitreDeStage;
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroEntreprise", b.XiEntreprise);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  DeclarerParametreNumeroArticle(info.get(), "Supprimer", "ANumeroMaitreDeStage", xi);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauMaitresDeStage.Elements", xi);
  DeclarerParametreNumeroArticle(info.get(), "ModifierCivilite", "ANumeroMaitreDeStage", xi);
  DeclarerParametreNumeroArticle(info.get(), "ModifierCivilite", "ANumeroCivilite", b.XiCivilite);
  for (const char* m :
       {"ModifierNom", "ModifierPrenoms", "ModifierEmail", "ModifierTelephoneFixe",
        "ModifierTelephonePortableIndicatif", "ModifierTelephonePortableNumero", "ModifierFax", "ModifierEntreprise"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroMaitreDeStage", xi);
  DeclarerParametreNumeroArticle(info.get(), "ModifierEntreprise", "ANumeroEntreprise", b.XiEntreprise);
  DeclarerParametreNumeroArticle(info.get(), "ModifierFonction", "ANumeroMaitreDeStage", xi);
  DeclarerParametreNumeroArticle(info.get(), "ModifierFonction", "ANumeroFonction", b.XiFonctionDansEntreprise);
  DeclarerParametreNumeroArticle(info.get(), "ModifierProprietaire", "ANumeroMaitreDeStage", xi);
  DeclarerParametreNumeroArticle(info.get(), "ModifierProprietaire", "ANumeroProprietaire", b.XiCopieUtilisateur);
  DeclarerParametreNumeroArticle(info.get(), "ModifierProprietaireTableau", "ATableauMaitreDeStage.Elements", xi);
  DeclarerParametreNumeroArticle(info.get(), "ModifierProprietaireTableau", "ANumeroProprietaire",
                                 b.XiCopieUtilisateur);
  RecenserProxyEntite<IServiceMaitreDeStage>(this);
}

template <class F>
void TServiceMaitreDeStage::ModifierMaitreDeStage(uint32_t ANumeroMaitreDeStage, F&& AChangement,
                                                  const TCustomXiAbstrait* ATable, uint32_t AValeur) {
  VerifierAppelant(&DroitAccesStages);
  TXiMaitreDeStage& xi = *BaseZK()->XiMaitreDeStage;
  TypeMaitreDeStage m;
  xi.LireArticleExistant(ANumeroMaitreDeStage, m);
  if (ATable && AValeur != 0) VerifierExistence(ATable, AValeur);
  std::forward<F>(AChangement)(m);
  xi.ModifierArticle(ANumeroMaitreDeStage, m);
}

void TServiceMaitreDeStage::Creer(const std::string& ANom, const std::string& APrenoms, uint32_t ANumeroEntreprise,
                                  uint32_t& ANumeroCree) {
  VerifierAppelant(&DroitAccesStages);
  TXiMaitreDeStage& xi = *BaseZK()->XiMaitreDeStage;
  TypeMaitreDeStage m;
  xi.InitialiserArticle(m);
  m.Nom = ANom;
  m.Prenoms = APrenoms;
  m.NumeroEntreprise = ANumeroEntreprise;
  ANumeroCree = xi.CreerArticle(m);
}

TRef<IResultat> TServiceMaitreDeStage::Supprimer(uint32_t ANumeroMaitreDeStage) {
  VerifierAppelant(&DroitAccesStages);
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    ServiceLettreEnvoyee(b)->GererSuppressionCibleOuDestinataire(GI_MaitreDeStage, ANumeroMaitreDeStage);
    ServiceSMSEnvoye(b)->GererSuppressionCibleOuDestinataire(GI_MaitreDeStage, ANumeroMaitreDeStage);
    // Raises at a failure under OOT_AnnulerSiErreur: its answer tells nothing more.
    std::ignore = ServiceFamille(b)->EnleverSousFamillesAElementDuGenre(GF_MaitresDeStage, ANumeroMaitreDeStage,
                                                                        OOT_AnnulerSiErreur);
    // Refused by the table while another article (an internship) names the supervisor.
    SupprimerArticle(*b.XiMaitreDeStage, ANumeroMaitreDeStage);
  });
  return nullptr;
}

TRef<IResultat> TServiceMaitreDeStage::SupprimerTableau(const std::vector<uint32_t>& ATableauMaitresDeStage,
                                                        TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiMaitreDeStage, ATableauMaitresDeStage, AOption,
                            [&](uint32_t n) { return Supprimer(n); });
}

void TServiceMaitreDeStage::ModifierCivilite(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroCivilite) {
  ModifierMaitreDeStage(
      ANumeroMaitreDeStage, [&](TypeMaitreDeStage& m) { m.NumeroCivilite = ANumeroCivilite; }, BaseZK()->XiCivilite,
      ANumeroCivilite);
}

void TServiceMaitreDeStage::ModifierNom(uint32_t ANumeroMaitreDeStage, const std::string& ANom) {
  ModifierMaitreDeStage(ANumeroMaitreDeStage, [&](TypeMaitreDeStage& m) { m.Nom = ANom; });
}

void TServiceMaitreDeStage::ModifierPrenoms(uint32_t ANumeroMaitreDeStage, const std::string& APrenoms) {
  ModifierMaitreDeStage(ANumeroMaitreDeStage, [&](TypeMaitreDeStage& m) { m.Prenoms = APrenoms; });
}

void TServiceMaitreDeStage::ModifierEmail(uint32_t ANumeroMaitreDeStage, const std::string& AEmail) {
  ModifierMaitreDeStage(ANumeroMaitreDeStage, [&](TypeMaitreDeStage& m) { m.Email = AEmail; });
}

void TServiceMaitreDeStage::ModifierTelephoneFixe(uint32_t ANumeroMaitreDeStage, const std::string& ATelephoneFixe) {
  ModifierMaitreDeStage(ANumeroMaitreDeStage, [&](TypeMaitreDeStage& m) { m.TelephoneFixe = ATelephoneFixe; });
}

void TServiceMaitreDeStage::ModifierTelephonePortableIndicatif(uint32_t ANumeroMaitreDeStage,
                                                               const std::string& ATelephonePortableIndicatif) {
  ModifierMaitreDeStage(ANumeroMaitreDeStage,
                        [&](TypeMaitreDeStage& m) { m.TelephonePortable.Indicatif = ATelephonePortableIndicatif; });
}

void TServiceMaitreDeStage::ModifierTelephonePortableNumero(uint32_t ANumeroMaitreDeStage,
                                                            const std::string& ATelephonePortableNumero) {
  ModifierMaitreDeStage(ANumeroMaitreDeStage,
                        [&](TypeMaitreDeStage& m) { m.TelephonePortable.Numero = ATelephonePortableNumero; });
}

void TServiceMaitreDeStage::ModifierFax(uint32_t ANumeroMaitreDeStage, const std::string& AFax) {
  ModifierMaitreDeStage(ANumeroMaitreDeStage, [&](TypeMaitreDeStage& m) { m.Fax = AFax; });
}

void TServiceMaitreDeStage::ModifierEntreprise(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroEntreprise) {
  ModifierMaitreDeStage(
      ANumeroMaitreDeStage, [&](TypeMaitreDeStage& m) { m.NumeroEntreprise = ANumeroEntreprise; },
      BaseZK()->XiEntreprise, ANumeroEntreprise);
}

void TServiceMaitreDeStage::ModifierFonction(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroFonction) {
  ModifierMaitreDeStage(
      ANumeroMaitreDeStage, [&](TypeMaitreDeStage& m) { m.NumeroFonction = ANumeroFonction; },
      BaseZK()->XiFonctionDansEntreprise, ANumeroFonction);
}

void TServiceMaitreDeStage::ModifierProprietaire(uint32_t ANumeroMaitreDeStage, uint32_t ANumeroProprietaire) {
  ModifierMaitreDeStage(
      ANumeroMaitreDeStage, [&](TypeMaitreDeStage& m) { m.Proprietaire = ANumeroProprietaire; },
      BaseZK()->XiCopieUtilisateur, ANumeroProprietaire);
}

TRef<IResultat> TServiceMaitreDeStage::ModifierProprietaireTableau(const std::vector<uint32_t>& ATableauMaitreDeStage,
                                                                   uint32_t ANumeroProprietaire,
                                                                   TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiMaitreDeStage, ATableauMaitreDeStage, AOption,
                          [&](uint32_t n) { ModifierProprietaire(n, ANumeroProprietaire); });
}

}  // namespace korvo
