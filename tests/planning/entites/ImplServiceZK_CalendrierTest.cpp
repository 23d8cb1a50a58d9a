// The calendar service: its contract and result class, creation with the standard periods, the single default
// calendar, duplication with exactly the source's periods, the record change that keeps the default, the default
// moved, deletion refused while a resource uses the calendar, refused writes that leave the base as it was, and the
// rights its callers need from the network.
#include "planning/entites/ImplServiceZK_Calendrier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CalendriersEssai.h"
#include "DeclarationsEssai.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/stockage/ServicesStockageZK.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo::tests {
namespace {

using V = std::vector<uint32_t>;

const TypeDomaine S1 = TypeDomaine::Intervalle(1, 15), S2 = TypeDomaine::Intervalle(19, 33);
const std::vector<TPeriodeVue> Standard = {
    {"Semestre 1", 1, 0xB5F3B5, S1}, {"Semestre 2", 2, 0xFFCC99, S2}, {"Année complète", 3, 0xFFFF99, S1 + S2}};

class ServiceCalendrier : public CalendriersServis {
 protected:
  // A user of the base's administrators' group.
  uint32_t Administrateur() {
    for (uint32_t g : base.Groupes()->Numeros().Items())
      if (base.Groupes()->Contenu(g)->Autorisations == GA_Admin) return Utilisateur(g);
    ADD_FAILURE() << "pas de groupe d'administrateurs";
    return 0;
  }
  // A resource that uses the calendar.
  void Utiliser(uint32_t ACalendrier) {
    AppelEnTransaction(*Xi, [&] {
      const uint32_t r = P->Ressource(Classe, "3A");
      TypeRessource ressource = *Xi->XiRessource->Contenu(r);
      ressource.NumeroCalendrier = ACalendrier;
      Xi->XiRessource->ModifierArticle(r, ressource);
    });
  }
};

TEST_F(ServiceCalendrier, ContratAccesseursEtResultat) {
  TXiCalendrier* xi = Xi->XiCalendrier;
  VerifierContrat<IServiceCalendrier>(
      "{62BE2A43-1FE8-4318-AA38-0DF373B03E58}",
      {"Creer", "DupliquerTableau", "Modifier", "ModifierLibelle", "ModifierParDefaut", "ModifierProprietaire",
       "ModifierProprietaireTableau", "Supprimer", "SupprimerTableau"},
      {{"Creer", "ANumeroModele", xi},
       {"Creer", "ANumeroCree", xi},
       {"DupliquerTableau", "ATableauCalendrier.Elements", xi},
       {"DupliquerTableau", "ATableauCalendrierDupliques.Elements", xi},
       {"Modifier", "ANumeroCalendrier", xi},
       {"ModifierLibelle", "ANumeroCalendrier", xi},
       {"ModifierParDefaut", "ANumeroCalendrier", xi},
       {"ModifierProprietaire", "ANumeroCalendrier", xi},
       {"ModifierProprietaire", "ANumeroProprietaire", Xi->XiCopieUtilisateur},
       {"ModifierProprietaireTableau", "ATableauCalendriers.Elements", xi},
       {"ModifierProprietaireTableau", "ANumeroProprietaire", Xi->XiCopieUtilisateur},
       {"Supprimer", "ANumeroCalendrier", xi},
       {"SupprimerTableau", "ATableauCalendriers.Elements", xi}});
  ASSERT_NE(dynamic_cast<TServiceCalendrier*>(Calendriers.get()), nullptr);
  EXPECT_EQ(korvo::ServiceCalendrier(*Xi).get(), Calendriers.get());
  // The default rows make the default calendar through the same service: with the standard periods.
  IStockageCalendrier& stockage = TServicesStockageZK::DeLaBase(Xi.get()).ServiceCalendrier();
  EXPECT_EQ(dynamic_cast<TServiceCalendrier*>(&stockage), Calendriers.get());
  AppelEnTransaction(*Xi, [&] { Xi->CreerArticlesInitiaux(TXiCalendrier::ClasseStatique(), false); });
  const uint32_t defaut = xi->NumeroParDefaut();
  ASSERT_NE(defaut, 0u);
  EXPECT_EQ(Lire(defaut).Libelle, "Défaut");
  EXPECT_EQ(PeriodesDe(defaut), Standard);
  // The result class crosses the wire by its name.
  TRef<IResultat> r(CreerRef<TResultatBaseAffectationCalendrierParDefaut>());
  TMemoryStream flux;
  {
    TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
    f.EcrireObjet(dynamic_cast<TObjet*>(r.get()), TFSTout::Format());
  }
  flux.SetPosition(0);
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  TRef<TResultat> lu =
      TRef<TResultat>::Adopter(dynamic_cast<TResultat*>(f.LireObjet(TFSTout::Format(), TResultat::ClasseStatique())));
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->NomClasse(), "TResultatBaseAffectationCalendrierParDefaut");
  EXPECT_EQ(lu->GetTexte(), "Pour modifier le calendrier par défaut, vous devez désigner le nouveau.");
}

// A new calendar has the three standard periods, also when made after a model, whose other fields it takes.
TEST_F(ServiceCalendrier, CreationAvecLesPeriodesStandard) {
  const uint32_t lycee = Calendrier("Lycée");
  EXPECT_EQ(PeriodesDe(lycee), Standard);
  EXPECT_FALSE(Lire(lycee).EstParDefaut);
  EXPECT_EQ(Lire(lycee).Proprietaire, NumeroCopieUtilisateurConnecte(Xi->XiCopieUtilisateur));
  uint32_t copie = 0;
  AppelEnTransaction(*Xi, [&] {
    TypeCopieUtilisateur c;
    Xi->XiCopieUtilisateur->InitialiserArticle(c);
    c.Nom = "Curie";
    copie = Xi->XiCopieUtilisateur->CreerArticle(c);
    std::ignore = Calendriers->ModifierProprietaire(lycee, copie);
  });
  const uint32_t college = Calendrier("Collège", false, lycee);
  EXPECT_EQ(Lire(college).Libelle, "Collège");
  EXPECT_EQ(Lire(college).Proprietaire, copie);
  EXPECT_NE(Lire(college).Ident, Lire(lycee).Ident);
  EXPECT_EQ(PeriodesDe(college), Standard);
  uint32_t n = 0;
  VerifierRefus(Xi->XiCalendrier,
                {{"libellé vide", [&] { Calendriers->Creer("", 0, false, n); }, "TResultatBaseContexteIncorrect"},
                 {"modèle inexistant", [&] { Calendriers->Creer("X", college + 10, false, n); },
                  "Exception: Article inexistant"}});
}

// One default calendar: the first of an empty table may be the default, a second is refused, an ordinary one is not.
TEST_F(ServiceCalendrier, UnSeulCalendrierParDefaut) {
  const struct {
    const char* Cas;
    bool ParDefaut;
    std::string Refus;
  } cas[] = {
      {"premier par défaut, table vide", true, ""},
      {"second par défaut", true, "TResultatBaseModificationElementImpossible"},
      {"ordinaire", false, ""},
  };
  int i = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    const auto avant = Etat();
    uint32_t n = 0;
    EXPECT_EQ(Refus([&] { Calendriers->Creer("C" + std::to_string(++i), 0, c.ParDefaut, n); }), c.Refus);
    if (!c.Refus.empty()) EXPECT_EQ(Etat(), avant);
  }
  V defauts;
  for (uint32_t n : Xi->XiCalendrier->Numeros())
    if (Lire(n).EstParDefaut) defauts.push_back(n);
  EXPECT_EQ(defauts.size(), 1u);
  EXPECT_EQ(Xi->XiCalendrier->Nombre(), 2u);
}

// A copy has exactly its source's periods (the standard ones gone), under a free copy name; the copies' numbers
// come back sorted.
TEST_F(ServiceCalendrier, DuplicationAvecLesPeriodesDeLaSource) {
  const uint32_t a = Calendrier("Lycée"), b = Calendrier("Collège");
  AppelEnTransaction(*Xi, [&] {
    const std::vector<uint32_t> periodes = Xi->XiPeriode->ChercherParNumeroCalendrier(a);
    Periodes->Supprimer(periodes[1]);  // "Année complète" moves up to 2
    Periodes->ModifierLibelle(periodes[0], "Hiver");
    Periodes->ModifierCouleur(periodes[0], 0x123456);
    uint32_t n = 0;
    Periodes->Creer("Été", a, TypeDomaine::Intervalle(40, 44), 7, n);
  });
  const std::vector<TPeriodeVue> source = PeriodesDe(a);
  ASSERT_EQ(source.size(), 3u);
  V copies;
  AppelEnTransaction(*Xi, [&] { EXPECT_FALSE(Calendriers->DupliquerTableau({b, a, a}, copies, OOT_AnnulerSiErreur)); });
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_TRUE(std::is_sorted(copies.begin(), copies.end()));
  std::vector<std::string> noms;
  for (uint32_t c : copies) {
    noms.push_back(Lire(c).Libelle);
    EXPECT_FALSE(Lire(c).EstParDefaut);
    EXPECT_EQ(PeriodesDe(c), Lire(c).Libelle.starts_with("Lycée") ? source : Standard);
  }
  EXPECT_EQ(noms, (std::vector<std::string>{"Collège - Copie", "Lycée - Copie", "Lycée - Copie  (2)"}));
  EXPECT_EQ(PeriodesDe(a), source);
  // A missing source ends the call, nothing made.
  const auto avant = Etat();
  EXPECT_EQ(Refus([&] {
              std::ignore = Calendriers->DupliquerTableau({a, 999}, copies, OOT_ContinuerSiErreur);
            }),
            "Exception: Article inexistant");
  EXPECT_EQ(Etat(), avant);
}

// Modifier writes the record but neither its identifier nor its default flag, and answers the record written.
TEST_F(ServiceCalendrier, ModifierGardeLeDefaut) {
  const uint32_t defaut = Calendrier("Défaut", true), autre = Calendrier("Autre");
  const struct {
    const char* Cas;
    uint32_t Calendrier;
    bool Demande;
    bool Garde;
  } cas[] = {{"le défaut ne se perd pas", defaut, false, true}, {"un autre ne le prend pas", autre, true, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    TypeCalendrier demande = Lire(c.Calendrier);
    demande.Ident = 4242;
    demande.EstParDefaut = c.Demande;
    demande.Libelle = std::string(c.Cas);
    AppelEnTransaction(*Xi, [&] { Calendriers->Modifier(c.Calendrier, demande); });
    EXPECT_EQ(Lire(c.Calendrier).Libelle, c.Cas);
    EXPECT_EQ(Lire(c.Calendrier).EstParDefaut, c.Garde);
    EXPECT_EQ(demande, Lire(c.Calendrier));
  }
  EXPECT_EQ(Xi->XiCalendrier->NumeroParDefaut(), defaut);
  TypeCalendrier x;
  EXPECT_EQ(Refus([&] { Calendriers->Modifier(autre + 10, x); }), "Exception: Article inexistant");
}

// The default moves; asked for the default itself, the answer says so and nothing changes; without a default at
// all, the current one is missing.
TEST_F(ServiceCalendrier, ModifierParDefaut) {
  const uint32_t a = Calendrier("A"), b = Calendrier("B");
  const auto sansDefaut = Etat();
  EXPECT_EQ(Refus([&] { std::ignore = Calendriers->ModifierParDefaut(a); }), "Exception: Article inexistant");
  EXPECT_EQ(Etat(), sansDefaut);
  AppelEnTransaction(*Xi, [&] {
    TypeCalendrier c = Lire(a);
    c.EstParDefaut = true;
    Xi->XiCalendrier->ModifierArticle(a, c);
  });
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Calendriers->ModifierParDefaut(b); });
  EXPECT_FALSE(r);
  EXPECT_FALSE(Lire(a).EstParDefaut);
  EXPECT_TRUE(Lire(b).EstParDefaut);
  const auto avant = Etat();
  AppelEnTransaction(*Xi, [&] { r = Calendriers->ModifierParDefaut(b); });
  ASSERT_TRUE(r);
  EXPECT_EQ(dynamic_cast<TObjet*>(r.get())->NomClasse(), "TResultatBaseAffectationCalendrierParDefaut");
  EXPECT_EQ(Etat(), avant);
  // A missing target: the former default keeps the flag.
  EXPECT_EQ(Refus([&] { std::ignore = Calendriers->ModifierParDefaut(b + 10); }), "Exception: Article inexistant");
  EXPECT_EQ(Etat(), avant);
}

// A calendar a resource uses is not deleted and keeps its periods, alone or in a batch; another goes with its
// periods.
TEST_F(ServiceCalendrier, SuppressionRefuseeSiUtilise) {
  const uint32_t utilise = Calendrier("Utilisé"), libre = Calendrier("Libre"), autre = Calendrier("Autre");
  Utiliser(utilise);
  const auto avant = Etat();
  EXPECT_EQ(Refus([&] { Calendriers->Supprimer(utilise); }), "TResultatBaseElementAffecteAAutreElement");
  EXPECT_EQ(Refus([&] {
              std::ignore = Calendriers->SupprimerTableau({libre, utilise}, OOT_AnnulerSiErreur);
            }),
            "TResultatBaseSuppressionTableauPartielle");
  EXPECT_EQ(Etat(), avant);
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Calendriers->SupprimerTableau({libre, utilise}, OOT_ContinuerSiErreur); });
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 1);
  EXPECT_EQ(bilan.Echecs, V{utilise});
  EXPECT_FALSE(Xi->XiCalendrier->ArticleExiste(libre));
  EXPECT_TRUE(PeriodesDe(libre).empty());
  EXPECT_EQ(PeriodesDe(utilise), Standard);
  AppelEnTransaction(*Xi, [&] { Calendriers->Supprimer(autre); });
  EXPECT_FALSE(Xi->XiCalendrier->ArticleExiste(autre));
  EXPECT_EQ(Xi->XiPeriode->Nombre(), 3u);
  EXPECT_EQ(Refus([&] { Calendriers->Supprimer(0); }), "Exception: Article inexistant");
}

// A write the period table refuses in the middle of a creation, of a copy (its new calendar, the standard periods
// going, the source's coming) or of a deletion: the call refused, the base as it was.
TEST_F(ServiceCalendrier, EcrituresRefuseesLaissentLaBaseIntacte) {
  const uint32_t a = Calendrier("A");
  const auto avant = Etat();
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  V copies;
  uint32_t n = 0;
  const struct {
    const char* Cas;
    int Acceptees;
    std::function<void()> Appel;
  } cas[] = {
      {"création, première période", 0, [&] { Calendriers->Creer("B", 0, false, n); }},
      {"création, dernière couleur", 5, [&] { Calendriers->Creer("B", 0, false, n); }},
      {"copie, son calendrier", 3,
       [&] { std::ignore = Calendriers->DupliquerTableau({a}, copies, OOT_AnnulerSiErreur); }},
      {"copie, périodes standard", 10,
       [&] { std::ignore = Calendriers->DupliquerTableau({a}, copies, OOT_AnnulerSiErreur); }},
      {"copie, périodes de la source", 20,
       [&] { std::ignore = Calendriers->DupliquerTableau({a}, copies, OOT_AnnulerSiErreur); }},
      {"suppression", 0, [&] { Calendriers->Supprimer(a); }},
      {"suppression, deuxième période", 8, [&] { Calendriers->Supprimer(a); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    refus->Acceptees = c.Acceptees;
    Xi->XiPeriode->SetDelegue(refus.get());
    EXPECT_NE(Refus(c.Appel), "");
    Xi->XiPeriode->SetDelegue(nullptr);
    EXPECT_EQ(Etat(), avant);
  }
}

// From the network: a profile without the calendars' rights is refused everything before anything changes, each
// element of a batch alike; the default consultation profile holds the creation and deletion rights but not the
// modification one; a user who may modify the base with every right may, but moving the default is an
// administrator's.
TEST_F(ServiceCalendrier, DroitsDesAppelantsDistants) {
  const uint32_t a = Calendrier("A", true), b = Calendrier("B");
  TypeEnsembleDroits droits = TousLesDroits();
  for (int32_t element : {60, 67, 68}) droits.Retirer(static_cast<uint8_t>(element));
  const uint32_t sansCalendriers = Utilisateur(Groupe(GA_Modif, DroitsEnTableauOctets(droits)));
  const uint32_t consultation =
      Utilisateur(Groupe(GA_Consult, DroitsEnTableauOctets(DroitsParDefautAutorisation(GA_Consult))));
  uint32_t n = 0;
  V copies;
  TypeCalendrier c = Lire(b);
  const struct {
    const char* Cas;
    std::function<void()> Appel;
    bool ConsultationRefusee;
  } cas[] = {
      {"création", [&] { Distant<IServiceCalendrier>()->Creer("C", 0, false, n); }, false},
      {"copie",
       [&] { std::ignore = Distant<IServiceCalendrier>()->DupliquerTableau({b}, copies, OOT_AnnulerSiErreur); }, false},
      {"enregistrement", [&] { Distant<IServiceCalendrier>()->Modifier(b, c); }, true},
      {"libellé", [&] { Distant<IServiceCalendrier>()->ModifierLibelle(b, "C"); }, true},
      {"défaut", [&] { std::ignore = Distant<IServiceCalendrier>()->ModifierParDefaut(b); }, true},
      {"propriétaire", [&] { std::ignore = Distant<IServiceCalendrier>()->ModifierProprietaire(b, 0); }, true},
      {"suppression", [&] { Distant<IServiceCalendrier>()->Supprimer(b); }, false},
      {"suppressions",
       [&] { std::ignore = Distant<IServiceCalendrier>()->SupprimerTableau({b}, OOT_ContinuerSiErreur); }, false},
  };
  const auto avant = Etat();
  for (const auto& cas1 : cas) {
    SCOPED_TRACE(cas1.Cas);
    Connecter(sansCalendriers);
    EXPECT_EQ(TexteRefus(*Xi, cas1.Appel), "Droits insuffisants");
    EXPECT_EQ(Etat(), avant);
    if (!cas1.ConsultationRefusee) continue;
    Connecter(consultation);
    EXPECT_EQ(TexteRefus(*Xi, cas1.Appel), "Droits insuffisants");
    EXPECT_EQ(Etat(), avant);
  }
  Connecter(sansCalendriers);
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] {
    r = Distant<IServiceCalendrier>()->ModifierProprietaireTableau({a, b}, 0, OOT_ContinuerSiErreur);
  });
  VerifierTousRefuses(r, {a, b});
  EXPECT_EQ(Etat(), avant);
  Connecter(consultation);
  AppelEnTransaction(*Xi, cas[0].Appel);
  EXPECT_EQ(PeriodesDe(n), Standard);
  Connecter(Modification);
  AppelEnTransaction(*Xi, cas[3].Appel);
  EXPECT_EQ(Lire(b).Libelle, "C");
  EXPECT_EQ(TexteRefus(*Xi, cas[4].Appel), "Droits insuffisants");
  EXPECT_TRUE(Lire(a).EstParDefaut);
  Connecter(Administrateur());
  AppelEnTransaction(*Xi, cas[4].Appel);
  EXPECT_TRUE(Lire(b).EstParDefaut);
  EXPECT_FALSE(Lire(a).EstParDefaut);
}

}  // namespace
}  // namespace korvo::tests
