// The guardian service: its contract, records checked and replaced whole, the reference setters (0 accepted), the SMS
// authorisation answered rather than raised, the deletion with its cascade in one transaction, and the parents'
// rights for remote callers.
#include "planning/entites/ImplServiceZK_Responsable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DeclarationsEssai.h"
#include "ResponsablesEssai.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/SerialisateurArticle.h"

namespace korvo::tests {
namespace {

class ServiceResponsable : public ResponsablesServis {
 protected:
  TRef<IServiceResponsable> Service{korvo::ServiceResponsable(*Liste)};
};

TEST_F(ServiceResponsable, ContratEtAccesseurs) {
  TXiResponsable* xi = Xi->XiResponsable;
  VerifierContrat<IServiceResponsable>(
      guids::IServiceResponsable,
      {"CreerSurModele",
       "Modifier",
       "ModifierVille",
       "ModifierVilleTableau",
       "ModifierPays",
       "ModifierPaysTableau",
       "ModifierDestinataireEnvoiInfo",
       "ModifierDestinataireEnvoiInfoTableau",
       "ModifierSituation",
       "ModifierSituationTableau",
       "ModifierProfession",
       "ModifierProfessionTableau",
       "ModifierAutorisationSMS",
       "ModifierAutorisationSMSTableau",
       "ModifierCivilite",
       "ModifierCiviliteTableau",
       "ModifierProvince",
       "ModifierProvinceTableau",
       "Supprimer",
       "SupprimerTableau",
       "ModifierTelephonePortableIndicatif",
       "ModifierTelephonePortableIndicatifTableau"},
      {{"CreerSurModele", "ANumeroCree", xi},
       {"Modifier", "ANumeroResponsable", xi},
       {"ModifierVille", "ANumeroResponsable", xi},
       {"ModifierVille", "ANumeroVille", Xi->XiLieu},
       {"ModifierVilleTableau", "ATableauResponsables.Elements", xi},
       {"ModifierVilleTableau", "ANumeroVille", Xi->XiLieu},
       {"ModifierPays", "ANumeroPays", Xi->XiPays},
       {"ModifierPaysTableau", "ANumeroPays", Xi->XiPays},
       {"ModifierDestinataireEnvoiInfoTableau", "ATableauResponsables.Elements", xi},
       {"ModifierSituation", "ANumeroSituation", Xi->XiSituation},
       {"ModifierSituationTableau", "ANumeroSituation", Xi->XiSituation},
       {"ModifierProfession", "ANumeroProfession", Xi->XiProfession},
       {"ModifierProfessionTableau", "ANumeroProfession", Xi->XiProfession},
       {"ModifierAutorisationSMS", "ANumeroResponsable", xi},
       {"ModifierAutorisationSMSTableau", "ATableauResponsables.Elements", xi},
       {"ModifierCivilite", "ANumeroCivilite", Xi->XiCivilite},
       {"ModifierCiviliteTableau", "ANumeroCivilite", Xi->XiCivilite},
       {"ModifierProvince", "ANumeroProvince", Xi->XiProvince},
       {"ModifierProvinceTableau", "ANumeroProvince", Xi->XiProvince},
       {"Supprimer", "ANumeroResponsable", xi},
       {"SupprimerTableau", "ATableauResponsables.Elements", xi},
       {"ModifierTelephonePortableIndicatif", "ANumeroResponsable", xi},
       {"ModifierTelephonePortableIndicatifTableau", "ATableauResponsables.Elements", xi}});
  ASSERT_NE(dynamic_cast<TServiceResponsable*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceResponsable(*Xi).get(), Service.get());
  for (const char* m : {"CreerSurModele", "Modifier"}) {
    SCOPED_TRACE(m);
    TypeListeDescripteurs record;
    ASSERT_TRUE(InfoServiceInvocable<IServiceResponsable>()->GetInfoMethodeDeNom(m)->GetListeInfoParametreDeNom(
        "AResponsable", record));
    EXPECT_NE(dynamic_cast<TSerialisateurArticle*>(record.front()->FSerialisateur.get()), nullptr);
  }
}

// Created as given, modified whole with its identifier kept; a missing civility, situation or profession refused,
// 0 accepted; from the network the record crosses in its stored form.
TEST_F(ServiceResponsable, CreationEtModificationDuRecord) {
  TypeResponsable r;
  r.Ident = 999;
  r.Nom = "Hugo";
  r.NumeroCivilite = Civilite;
  r.NumeroSituation = Situation;
  r.NumeroProfession = Profession;
  r.Adresse.Ville = Ville;
  r.EMail = "v@h.fr";
  uint32_t n = 0;
  AppelEnTransaction(*Xi, [&] { Service->CreerSurModele(r, n); });
  ASSERT_NE(n, 0u);
  const uint32_t ident = LuResponsable(n).Ident;
  EXPECT_NE(ident, 999u);
  EXPECT_EQ(LuResponsable(n).NumeroProfession, Profession);
  EXPECT_EQ(LuResponsable(n).Adresse.Ville, Ville);
  TypeResponsable m = r;
  m.Ident = 12345;
  m.Nom = "Hugo-Foucher";
  m.NumeroCivilite = 0;
  m.NumeroSituation = 0;
  m.NumeroProfession = 0;
  AppelEnTransaction(*Xi, [&] { Service->Modifier(n, m); });
  TypeResponsable attendu = m;
  attendu.Ident = ident;
  EXPECT_EQ(LuResponsable(n), attendu);

  uint32_t cree = 0;
  for (uint32_t TypeResponsable::*champ :
       {&TypeResponsable::NumeroCivilite, &TypeResponsable::NumeroSituation, &TypeResponsable::NumeroProfession}) {
    TypeResponsable faux = r;
    faux.Nom = "Faux";
    faux.*champ = 4242;
    VerifierRefus(Xi->XiResponsable,
                  {{"création", [&] { Service->CreerSurModele(faux, cree); }, "Exception: Article inexistant"},
                   {"modification", [&] { Service->Modifier(n, faux); }, "Exception: Article inexistant"}});
  }
  EXPECT_EQ(Refus([&] { Service->Modifier(4242, m); }), "Exception: Article inexistant");

  Connecter(Modification);
  TypeResponsable distant = r;
  distant.Nom = "Sand";
  Distant<IServiceResponsable>()->CreerSurModele(distant, cree);
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(LuResponsable(cree).Nom, "Sand");
  EXPECT_EQ(LuResponsable(cree).NumeroCivilite, Civilite);
  EXPECT_EQ(LuResponsable(cree).Adresse.Ville, Ville);
}

// Each reference setter: a value of its table, then 0; a missing value refused, the guardian as it was. The batch
// form goes on past a missing guardian.
TEST_F(ServiceResponsable, ModificateursDeReference) {
  const uint32_t n = Responsable("Hugo"), autre = Responsable("Sand");
  using F = std::function<void(uint32_t, uint32_t)>;
  using T = std::function<TRef<IResultat>(const std::vector<uint32_t>&, uint32_t)>;
  const struct {
    const char* Cas;
    F Simple;
    T Tableau;
    uint32_t Valeur;
    std::function<uint32_t(const TypeResponsable&)> Champ;
  } cas[] = {
      {"ville", [&](uint32_t r, uint32_t v) { Service->ModifierVille(r, v); },
       [&](const std::vector<uint32_t>& t, uint32_t v) {
         return Service->ModifierVilleTableau(t, v, OOT_ContinuerSiErreur);
       },
       Ville, [](const TypeResponsable& r) { return r.Adresse.Ville; }},
      {"pays", [&](uint32_t r, uint32_t v) { Service->ModifierPays(r, v); },
       [&](const std::vector<uint32_t>& t, uint32_t v) {
         return Service->ModifierPaysTableau(t, v, OOT_ContinuerSiErreur);
       },
       Pays, [](const TypeResponsable& r) { return r.Adresse.NumeroPays; }},
      {"province", [&](uint32_t r, uint32_t v) { Service->ModifierProvince(r, v); },
       [&](const std::vector<uint32_t>& t, uint32_t v) {
         return Service->ModifierProvinceTableau(t, v, OOT_ContinuerSiErreur);
       },
       Province, [](const TypeResponsable& r) { return r.Adresse.NumeroProvince; }},
      {"civilité", [&](uint32_t r, uint32_t v) { Service->ModifierCivilite(r, v); },
       [&](const std::vector<uint32_t>& t, uint32_t v) {
         return Service->ModifierCiviliteTableau(t, v, OOT_ContinuerSiErreur);
       },
       Civilite, [](const TypeResponsable& r) { return r.NumeroCivilite; }},
      {"situation", [&](uint32_t r, uint32_t v) { Service->ModifierSituation(r, v); },
       [&](const std::vector<uint32_t>& t, uint32_t v) {
         return Service->ModifierSituationTableau(t, v, OOT_ContinuerSiErreur);
       },
       Situation, [](const TypeResponsable& r) { return r.NumeroSituation; }},
      {"profession", [&](uint32_t r, uint32_t v) { Service->ModifierProfession(r, v); },
       [&](const std::vector<uint32_t>& t, uint32_t v) {
         return Service->ModifierProfessionTableau(t, v, OOT_ContinuerSiErreur);
       },
       Profession, [](const TypeResponsable& r) { return r.NumeroProfession; }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(Refus([&] { c.Simple(n, c.Valeur); }), "");
    EXPECT_EQ(c.Champ(LuResponsable(n)), c.Valeur);
    VerifierRefus(Xi->XiResponsable,
                  {{"valeur absente", [&] { c.Simple(n, 4242); }, "Exception: Article inexistant"},
                   {"responsable absent", [&] { c.Simple(4242, c.Valeur); }, "Exception: Article inexistant"}});
    EXPECT_EQ(Refus([&] { c.Simple(n, 0); }), "");
    EXPECT_EQ(c.Champ(LuResponsable(n)), 0u);
    TRef<IResultat> r;
    AppelEnTransaction(*Xi, [&] { r = c.Tableau({n, 4242, autre}, c.Valeur); });
    const TBilanTableau bilan(r);
    EXPECT_EQ(bilan.Succes, 2);
    EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{4242});
    EXPECT_EQ(c.Champ(LuResponsable(n)), c.Valeur);
    EXPECT_EQ(c.Champ(LuResponsable(autre)), c.Valeur);
  }
  AppelEnTransaction(*Xi, [&] {
    Service->ModifierDestinataireEnvoiInfo(n, true);
    Service->ModifierTelephonePortableIndicatif(autre, "+32");
  });
  EXPECT_TRUE(LuResponsable(n).DestinataireEnvoiInfo);
  EXPECT_EQ(LuResponsable(autre).TelephonePortable.Indicatif, "+32");
  AppelEnTransaction(*Xi, [&] {
    EXPECT_FALSE(Service->ModifierDestinataireEnvoiInfoTableau({n, autre}, false, OOT_AnnulerSiErreur));
    EXPECT_FALSE(Service->ModifierTelephonePortableIndicatifTableau({n, autre}, "+33", OOT_AnnulerSiErreur));
  });
  for (uint32_t g : {n, autre}) {
    EXPECT_FALSE(LuResponsable(g).DestinataireEnvoiInfo);
    EXPECT_EQ(LuResponsable(g).TelephonePortable.Indicatif, "+33");
  }
}

// Without a mobile number the authorisation is answered with the refusal and nothing is written; with one, it is
// set; set again, nothing is written; withdrawn, always. In a batch, the guardians without a number are its failures.
TEST_F(ServiceResponsable, AutorisationSMS) {
  const uint32_t sans = Responsable("Hugo"), avec = Responsable("Sand", "0611223344"),
                 autre = Responsable("Zola", "07");
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Service->ModifierAutorisationSMS(sans, true); });
  ASSERT_TRUE(r);
  EXPECT_NE(dynamic_cast<TResultatBaseSMSimpossibleSansNoTelephone*>(r.get()), nullptr);
  EXPECT_EQ(r->GetTexte(),
            "Il est impossible d'autoriser une personne sans numéro de téléphone portable à recevoir des SMS.");
  EXPECT_FALSE(LuResponsable(sans).SMSAutorise);
  AppelEnTransaction(*Xi, [&] { r = Service->ModifierAutorisationSMS(avec, true); });
  EXPECT_FALSE(r);
  EXPECT_TRUE(LuResponsable(avec).SMSAutorise);
  AppelEnTransaction(*Xi, [&] { r = Service->ModifierAutorisationSMS(avec, true); });
  EXPECT_FALSE(r);
  AppelEnTransaction(*Xi, [&] { r = Service->ModifierAutorisationSMS(sans, false); });
  EXPECT_FALSE(r);
  AppelEnTransaction(*Xi, [&] { r = Service->ModifierAutorisationSMS(avec, false); });
  EXPECT_FALSE(r);
  EXPECT_FALSE(LuResponsable(avec).SMSAutorise);
  EXPECT_EQ(Refus([&] { std::ignore = Service->ModifierAutorisationSMS(4242, true); }),
            "Exception: Article inexistant");

  AppelEnTransaction(*Xi, [&] {
    r = Service->ModifierAutorisationSMSTableau({sans, avec, autre}, true, OOT_ContinuerSiErreur);
  });
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Echecs, std::vector<uint32_t>{sans});
  EXPECT_EQ(bilan.Succes, 2);
  EXPECT_FALSE(LuResponsable(sans).SMSAutorise);
  EXPECT_TRUE(LuResponsable(avec).SMSAutorise);
  EXPECT_TRUE(LuResponsable(autre).SMSAutorise);
  // Under OOT_AnnulerSiErreur the batch is raised and undone.
  AppelEnTransaction(
      *Xi, [&] { std::ignore = Service->ModifierAutorisationSMSTableau({avec}, false, OOT_AnnulerSiErreur); });
  EXPECT_EQ(Refus([&] {
              std::ignore = Service->ModifierAutorisationSMSTableau({avec, sans}, true, OOT_AnnulerSiErreur);
            }),
            "TResultatBaseModificationTableauPartielle");
  EXPECT_FALSE(LuResponsable(avec).SMSAutorise);
}

// Deleting a guardian deletes its links to students and tells the sent letters and SMS, in one transaction: a
// failure of one of them leaves everything as it was.
TEST_F(ServiceResponsable, SuppressionEnCascade) {
  const uint32_t hugo = Responsable("Hugo"), sand = Responsable("Sand");
  const uint32_t l1 = Lien(Eleve, hugo, 1), l2 = Lien(Eleve2, hugo, 2), l3 = Lien(Eleve, sand, 2);
  J.Lever.insert("IServiceSMSEnvoye.GererSuppressionCibleOuDestinataire");
  const auto liens = Articles(Xi->XiRelationEleveResponsable);
  const auto responsables = Articles(Xi->XiResponsable);
  EXPECT_EQ(Refus([&] { Service->Supprimer(hugo); }),
            "Exception: refusé : IServiceSMSEnvoye.GererSuppressionCibleOuDestinataire");
  EXPECT_EQ(Articles(Xi->XiRelationEleveResponsable), liens);
  EXPECT_EQ(Articles(Xi->XiResponsable), responsables);
  J.Lever.clear();
  J.Appels.clear();
  EXPECT_EQ(Refus([&] { Service->Supprimer(hugo); }), "");
  EXPECT_FALSE(Xi->XiResponsable->ArticleExiste(hugo));
  EXPECT_FALSE(Xi->XiRelationEleveResponsable->ArticleExiste(l1));
  EXPECT_FALSE(Xi->XiRelationEleveResponsable->ArticleExiste(l2));
  EXPECT_TRUE(Xi->XiRelationEleveResponsable->ArticleExiste(l3));
  const std::string parent = std::to_string(GI_Parent) + " " + std::to_string(hugo);
  EXPECT_EQ(J.Appels,
            (std::vector<std::string>{"IServiceLettreEnvoyee.GererSuppressionCibleOuDestinataire(" + parent + ")",
                                      "IServiceSMSEnvoye.GererSuppressionCibleOuDestinataire(" + parent + ")"}));
  EXPECT_EQ(Refus([&] { Service->Supprimer(hugo); }), "Exception: Article inexistant");
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Service->SupprimerTableau({hugo, sand}, OOT_ContinuerSiErreur); });
  EXPECT_EQ(TBilanTableau(r).Echecs, std::vector<uint32_t>{hugo});
  EXPECT_FALSE(Xi->XiResponsable->ArticleExiste(sand));
  EXPECT_FALSE(Xi->XiRelationEleveResponsable->ArticleExiste(l3));
}

// From the network: a user without the parents' rights is refused creation, changes and deletion; a user with them
// is not.
TEST_F(ServiceResponsable, DroitsDesParents) {
  const uint32_t n = Responsable("Hugo", "06");
  const auto avant = Articles(Xi->XiResponsable);
  Connecter(SansParents);
  TRef<IServiceResponsable> d = Distant<IServiceResponsable>();
  TypeResponsable r;
  r.Nom = "Sand";
  uint32_t cree = 0;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création", [&] { d->CreerSurModele(r, cree); }},
      {"modification", [&] { d->Modifier(n, r); }},
      {"ville", [&] { d->ModifierVille(n, Ville); }},
      {"envoi info", [&] { d->ModifierDestinataireEnvoiInfo(n, true); }},
      {"SMS", [&] { std::ignore = d->ModifierAutorisationSMS(n, true); }},
      {"indicatif", [&] { d->ModifierTelephonePortableIndicatif(n, "+32"); }},
      {"suppression", [&] { d->Supprimer(n); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    try {
      c.Appel();
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Droits insuffisants");
    }
  }
  VerifierTousRefuses(d->ModifierCiviliteTableau({n}, Civilite, OOT_ContinuerSiErreur), {n});
  VerifierTousRefuses(d->SupprimerTableau({n}, OOT_ContinuerSiErreur), {n});
  EXPECT_EQ(Articles(Xi->XiResponsable), avant);
  Connecter(Modification);
  d = Distant<IServiceResponsable>();
  d->ModifierVille(n, Ville);
  EXPECT_EQ(LuResponsable(n).Adresse.Ville, Ville);
  EXPECT_FALSE(d->ModifierAutorisationSMS(n, true));
  EXPECT_TRUE(LuResponsable(n).SMSAutorise);
  d->CreerSurModele(r, cree);
  d->Supprimer(cree);
  EXPECT_FALSE(Xi->XiResponsable->ArticleExiste(cree));
}

}  // namespace
}  // namespace korvo::tests
