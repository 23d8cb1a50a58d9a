#include "planning/entites/ImplServiceZK_Entreprise.h"

#include <string_view>
#include <tuple>
#include <utility>

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/entites/ServiceZK_LettreEnvoyee.h"
#include "planning/entites/ServiceZK_SMSEnvoye.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ServiceZK_Famille.h"

namespace korvo {

void TServiceEntreprise::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceEntreprise>();
  TBaseXiZK& b = *BaseZK();
  TXiEntreprise* xi = b.XiEntreprise;
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  DeclarerParametreNumeroArticle(info.get(), "Supprimer", "ANumeroEntreprise", xi);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauEntreprises.Elements", xi);
  // Each setter in interface order: the company, then the reference it writes, if any.
  const struct {
    const char* Methode;
    const char* Valeur;
    TXiClientServeur_* Table;
  } setters[] = {{"ModifierNom", nullptr, nullptr},
                 {"ModifierAdresse1", nullptr, nullptr},
                 {"ModifierAdresse2", nullptr, nullptr},
                 {"ModifierAdresse3", nullptr, nullptr},
                 {"ModifierAdresse4", nullptr, nullptr},
                 {"ModifierCodePostal", nullptr, nullptr},
                 {"ModifierVille", "ANumeroVille", b.XiLieu},
                 {"ModifierPays", "ANumeroPays", b.XiPays},
                 {"ModifierProvince", "ANumeroProvince", b.XiProvince},
                 {"ModifierTelephoneFixe", nullptr, nullptr},
                 {"ModifierTelephonePortableIndicatif", nullptr, nullptr},
                 {"ModifierTelephonePortableNumero", nullptr, nullptr},
                 {"ModifierFax", nullptr, nullptr},
                 {"ModifierActivite", "ANumeroActivite", b.XiActiviteEntreprise},
                 {"ModifierAPE", nullptr, nullptr},
                 {"ModifierProprietaire", "ANumeroProprietaire", b.XiCopieUtilisateur},
                 {"ModifierCiviliteResponsable", "ANumeroCiviliteResponsable", b.XiCivilite},
                 {"ModifierNomResponsable", nullptr, nullptr},
                 {"ModifierPrenomsResponsable", nullptr, nullptr},
                 {"ModifierFonctionResponsable", "ANumeroFonctionResponsable", b.XiFonctionDansEntreprise},
                 {"ModifierEmailResponsable", nullptr, nullptr},
                 {"ModifierTelephoneFixeResponsable", nullptr, nullptr},
                 {"ModifierTelephonePortableIndicatifResponsable", nullptr, nullptr},
                 {"ModifierTelephonePortableNumeroResponsable", nullptr, nullptr},
                 {"ModifierFaxResponsable", nullptr, nullptr}};
  for (const auto& s : setters) {
    DeclarerParametreNumeroArticle(info.get(), s.Methode, "ANumeroEntreprise", xi);
    if (s.Valeur) DeclarerParametreNumeroArticle(info.get(), s.Methode, s.Valeur, s.Table);
    if (std::string_view(s.Methode) == "ModifierProprietaire") {
      DeclarerParametreNumeroArticle(info.get(), "ModifierProprietaireTableau", "ATableauEntreprise.Elements", xi);
      DeclarerParametreNumeroArticle(info.get(), "ModifierProprietaireTableau", "ANumeroProprietaire",
                                     b.XiCopieUtilisateur);
    }
  }
  RecenserProxyEntite<IServiceEntreprise>(this);
}

template <class F>
void TServiceEntreprise::ModifierEntreprise(uint32_t ANumeroEntreprise, F&& AChangement,
                                            const TCustomXiAbstrait* ATable, uint32_t AValeur) {
  VerifierAppelant(&DroitAccesStages);
  TXiEntreprise& xi = *BaseZK()->XiEntreprise;
  TypeEntreprise e;
  xi.LireArticleExistant(ANumeroEntreprise, e);
  if (ATable && AValeur != 0) VerifierExistence(ATable, AValeur);
  std::forward<F>(AChangement)(e);
  xi.ModifierArticle(ANumeroEntreprise, e);
}

void TServiceEntreprise::Creer(const std::string& ANom, uint32_t& ANumeroCree) {
  VerifierAppelant(&DroitAccesStages);
  ANumeroCree = CreerArticleAvec(*BaseZK()->XiEntreprise, &TypeEntreprise::Nom, ANom);
}

TRef<IResultat> TServiceEntreprise::Supprimer(uint32_t ANumeroEntreprise) {
  VerifierAppelant(&DroitAccesStages);
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    ServiceLettreEnvoyee(b)->GererSuppressionCibleOuDestinataire(GI_ResponsableEntreprise, ANumeroEntreprise);
    ServiceSMSEnvoye(b)->GererSuppressionCibleOuDestinataire(GI_ResponsableEntreprise, ANumeroEntreprise);
    // Raises at a failure under OOT_AnnulerSiErreur: its answer tells nothing more.
    std::ignore =
        ServiceFamille(b)->EnleverSousFamillesAElementDuGenre(GF_Entreprises, ANumeroEntreprise, OOT_AnnulerSiErreur);
    // Refused by the table while another article (a supervisor, an internship) names the company.
    SupprimerArticle(*b.XiEntreprise, ANumeroEntreprise);
  });
  return nullptr;
}

TRef<IResultat> TServiceEntreprise::SupprimerTableau(const std::vector<uint32_t>& ATableauEntreprises,
                                                     TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiEntreprise, ATableauEntreprises, AOption,
                            [&](uint32_t n) { return Supprimer(n); });
}

void TServiceEntreprise::ModifierNom(uint32_t ANumeroEntreprise, const std::string& ANom) {
  ModifierEntreprise(ANumeroEntreprise, [&](TypeEntreprise& e) { e.Nom = ANom; });
}

void TServiceEntreprise::ModifierAdresse1(uint32_t ANumeroEntreprise, const std::string& AAdresse1) {
  ModifierEntreprise(ANumeroEntreprise, [&](TypeEntreprise& e) { e.Adresse.Adresse1 = AAdresse1; });
}

void TServiceEntreprise::ModifierAdresse2(uint32_t ANumeroEntreprise, const std::string& AAdresse2) {
  ModifierEntreprise(ANumeroEntreprise, [&](TypeEntreprise& e) { e.Adresse.Adresse2 = AAdresse2; });
}

void TServiceEntreprise::ModifierAdresse3(uint32_t ANumeroEntreprise, const std::string& AAdresse3) {
  ModifierEntreprise(ANumeroEntreprise, [&](TypeEntreprise& e) { e.Adresse.Adresse3 = AAdresse3; });
}

void TServiceEntreprise::ModifierAdresse4(uint32_t ANumeroEntreprise, const std::string& AAdresse4) {
  ModifierEntreprise(ANumeroEntreprise, [&](TypeEntreprise& e) { e.Adresse.Adresse4 = AAdresse4; });
}

void TServiceEntreprise::ModifierCodePostal(uint32_t ANumeroEntreprise, const std::string& ACodePostal) {
  ModifierEntreprise(ANumeroEntreprise, [&](TypeEntreprise& e) { e.Adresse.CodePostal = ACodePostal; });
}

void TServiceEntreprise::ModifierVille(uint32_t ANumeroEntreprise, uint32_t ANumeroVille) {
  ModifierEntreprise(
      ANumeroEntreprise, [&](TypeEntreprise& e) { e.Adresse.Ville = ANumeroVille; }, BaseZK()->XiLieu, ANumeroVille);
}

void TServiceEntreprise::ModifierPays(uint32_t ANumeroEntreprise, uint32_t ANumeroPays) {
  ModifierEntreprise(
      ANumeroEntreprise, [&](TypeEntreprise& e) { e.Adresse.NumeroPays = ANumeroPays; }, BaseZK()->XiPays, ANumeroPays);
}

void TServiceEntreprise::ModifierProvince(uint32_t ANumeroEntreprise, uint32_t ANumeroProvince) {
  ModifierEntreprise(
      ANumeroEntreprise, [&](TypeEntreprise& e) { e.Adresse.NumeroProvince = ANumeroProvince; }, BaseZK()->XiProvince,
      ANumeroProvince);
}

void TServiceEntreprise::ModifierTelephoneFixe(uint32_t ANumeroEntreprise, const std::string& ATelephoneFixe) {
  ModifierEntreprise(ANumeroEntreprise, [&](TypeEntreprise& e) { e.TelephoneFixe = ATelephoneFixe; });
}

void TServiceEntreprise::ModifierTelephonePortableIndicatif(uint32_t ANumeroEntreprise,
                                                            const std::string& ATelephonePortableIndicatif) {
  ModifierEntreprise(ANumeroEntreprise,
                     [&](TypeEntreprise& e) { e.TelephonePortable.Indicatif = ATelephonePortableIndicatif; });
}

void TServiceEntreprise::ModifierTelephonePortableNumero(uint32_t ANumeroEntreprise,
                                                         const std::string& ATelephonePortableNumero) {
  ModifierEntreprise(ANumeroEntreprise,
                     [&](TypeEntreprise& e) { e.TelephonePortable.Numero = ATelephonePortableNumero; });
}

void TServiceEntreprise::ModifierFax(uint32_t ANumeroEntreprise, const std::string& AFax) {
  ModifierEntreprise(ANumeroEntreprise, [&](TypeEntreprise& e) { e.Fax = AFax; });
}

void TServiceEntreprise::ModifierActivite(uint32_t ANumeroEntreprise, uint32_t ANumeroActivite) {
  ModifierEntreprise(
      ANumeroEntreprise, [&](TypeEntreprise& e) { e.NumeroActiviteEntreprise = ANumeroActivite; },
      BaseZK()->XiActiviteEntreprise, ANumeroActivite);
}

void TServiceEntreprise::ModifierAPE(uint32_t ANumeroEntreprise, const std::string& AAPE) {
  ModifierEntreprise(ANumeroEntreprise, [&](TypeEntreprise& e) { e.APE = AAPE; });
}

void TServiceEntreprise::ModifierProprietaire(uint32_t ANumeroEntreprise, uint32_t ANumeroProprietaire) {
  ModifierEntreprise(
      ANumeroEntreprise, [&](TypeEntreprise& e) { e.Proprietaire = ANumeroProprietaire; }, BaseZK()->XiCopieUtilisateur,
      ANumeroProprietaire);
}

TRef<IResultat> TServiceEntreprise::ModifierProprietaireTableau(const std::vector<uint32_t>& ATableauEntreprise,
                                                                uint32_t ANumeroProprietaire,
                                                                TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiEntreprise, ATableauEntreprise, AOption,
                          [&](uint32_t n) { ModifierProprietaire(n, ANumeroProprietaire); });
}

void TServiceEntreprise::ModifierCiviliteResponsable(uint32_t ANumeroEntreprise, uint32_t ANumeroCiviliteResponsable) {
  ModifierEntreprise(
      ANumeroEntreprise, [&](TypeEntreprise& e) { e.Responsable.NumeroCivilite = ANumeroCiviliteResponsable; },
      BaseZK()->XiCivilite, ANumeroCiviliteResponsable);
}

void TServiceEntreprise::ModifierNomResponsable(uint32_t ANumeroEntreprise, const std::string& ANomResponsable) {
  ModifierEntreprise(ANumeroEntreprise, [&](TypeEntreprise& e) { e.Responsable.Nom = ANomResponsable; });
}

void TServiceEntreprise::ModifierPrenomsResponsable(uint32_t ANumeroEntreprise,
                                                    const std::string& APrenomsResponsable) {
  ModifierEntreprise(ANumeroEntreprise, [&](TypeEntreprise& e) { e.Responsable.Prenoms = APrenomsResponsable; });
}

void TServiceEntreprise::ModifierFonctionResponsable(uint32_t ANumeroEntreprise, uint32_t ANumeroFonctionResponsable) {
  ModifierEntreprise(
      ANumeroEntreprise, [&](TypeEntreprise& e) { e.Responsable.NumeroFonction = ANumeroFonctionResponsable; },
      BaseZK()->XiFonctionDansEntreprise, ANumeroFonctionResponsable);
}

void TServiceEntreprise::ModifierEmailResponsable(uint32_t ANumeroEntreprise, const std::string& AEmailResponsable) {
  ModifierEntreprise(ANumeroEntreprise, [&](TypeEntreprise& e) { e.Responsable.Email = AEmailResponsable; });
}

void TServiceEntreprise::ModifierTelephoneFixeResponsable(uint32_t ANumeroEntreprise,
                                                          const std::string& ATelephoneFixeResponsable) {
  ModifierEntreprise(ANumeroEntreprise,
                     [&](TypeEntreprise& e) { e.Responsable.TelephoneFixe = ATelephoneFixeResponsable; });
}

void TServiceEntreprise::ModifierTelephonePortableIndicatifResponsable(
    uint32_t ANumeroEntreprise, const std::string& ATelephonePortableIndicatifResponsable) {
  ModifierEntreprise(ANumeroEntreprise, [&](TypeEntreprise& e) {
    e.Responsable.TelephonePortable.Indicatif = ATelephonePortableIndicatifResponsable;
  });
}

void TServiceEntreprise::ModifierTelephonePortableNumeroResponsable(
    uint32_t ANumeroEntreprise, const std::string& ATelephonePortableNumeroResponsable) {
  ModifierEntreprise(ANumeroEntreprise, [&](TypeEntreprise& e) {
    e.Responsable.TelephonePortable.Numero = ATelephonePortableNumeroResponsable;
  });
}

void TServiceEntreprise::ModifierFaxResponsable(uint32_t ANumeroEntreprise, const std::string& AFaxResponsable) {
  ModifierEntreprise(ANumeroEntreprise, [&](TypeEntreprise& e) { e.Responsable.Fax = AFaxResponsable; });
}

}  // namespace korvo
