// The user-copy and group-copy services: their contracts, creations and renamings, the deletion of an unused group
// copy and of a user copy with its protections and staff records, copies still in use refused, the hand-over of
// everything a user owns (whole, the course's protection kept, or not at all), refused writes, and the remote calls
// held to administrators.
#include "planning/entites/ImplServiceZK_CopieUtilisateur.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/entites/ImplServiceZK_CopieGroupeUtilisateur.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/RequetesAdministre.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_ModeleCours.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_ProtectionCours.h"
#include "planning/schema/TableZK_ProtectionRessource.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo::tests {
namespace {

// One article of each owning table, in the order of the hand-over.
struct TPossessions {
  uint32_t Matiere = 0, Ressource = 0, Cours = 0, Eleve = 0, Calendrier = 0, Cursus = 0, Famille = 0, ModeleCours = 0,
           Module = 0;
};

class CopiesUtilisateurs : public EntitesServies {
 protected:
  uint32_t CopieGroupe(const std::string& ANom) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Groupes->Creer(0, ANom, n); });
    return n;
  }
  // A user copy, member of the group copy when given.
  uint32_t Copie(const std::string& ANom, uint32_t AGroupe = 0) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      Service->Creer(0, ANom, n);
      if (AGroupe == 0) return;
      TypeCopieUtilisateur c = *Xi->XiCopieUtilisateur->Contenu(n);
      c.NoCopieGroupe = AGroupe;
      Xi->XiCopieUtilisateur->ModifierArticle(n, c);
    });
    return n;
  }
  // An article of each owning table owned by the copy; the course protected.
  TPossessions Possessions(uint32_t ACopie, const std::string& ASuffixe) {
    TPossessions p;
    TBaseXiZK& b = *Xi;
    AppelEnTransaction(b, [&] {
      p.Matiere = P->Matiere("Mat" + ASuffixe);
      TypeMatiere m = *b.XiMatiere->Contenu(p.Matiere);
      m.Proprietaire = ACopie;
      b.XiMatiere->ModifierArticle(p.Matiere, m);
      p.Ressource = P->Ressource(Professeur, "Prof" + ASuffixe);
      TypeRessource r = *b.XiRessource->Contenu(p.Ressource);
      r.Proprietaire = ACopie;
      b.XiRessource->ModifierArticle(p.Ressource, r);
      p.Cours = P->Cours(APoser, 0, 1, DomaineAnneeComplete);
      TypeCours c = *b.XiCours->Contenu(p.Cours);
      c.Protection = AccesProtege;
      c.Proprietaire = ACopie;
      b.XiCours->ModifierArticle(p.Cours, c);
      p.Eleve = P->Eleve("Eleve" + ASuffixe);
      TypeEleve e = *b.XiEleve->Contenu(p.Eleve);
      e.Proprietaire = ACopie;
      b.XiEleve->ModifierArticle(p.Eleve, e);
      p.Calendrier = b.XiCalendrier->CreerArticle(TypeCalendrier{0, "Cal" + ASuffixe, false, ACopie});
      p.Cursus = b.XiCursus->CreerArticle(TypeCursus{0, "Cursus" + ASuffixe, "C" + ASuffixe, ACopie});
      TypeFamille f;
      b.XiFamille->InitialiserArticle(f);
      f.Nom = "Fam" + ASuffixe;
      f.Proprietaire = ACopie;
      p.Famille = b.XiFamille->CreerArticle(f);
      TypeModeleCours mc;
      b.XiModeleCours->InitialiserArticle(mc);
      mc.Nom = "Modele" + ASuffixe;
      mc.ProprietaireModele = ACopie;
      p.ModeleCours = b.XiModeleCours->CreerArticle(mc);
      p.Module = b.XiModule->CreerArticle(TypeModule{0, "Module" + ASuffixe, "M" + ASuffixe, ACopie});
    });
    return p;
  }
  // The owners of the articles, in the same order.
  std::array<uint32_t, 9> Proprietaires(const TPossessions& p) {
    TBaseXiZK& b = *Xi;
    return {b.XiMatiere->Contenu(p.Matiere)->Proprietaire,
            b.XiRessource->Contenu(p.Ressource)->Proprietaire,
            b.XiCours->Contenu(p.Cours)->Proprietaire,
            b.XiEleve->Contenu(p.Eleve)->Proprietaire,
            b.XiCalendrier->Contenu(p.Calendrier)->Proprietaire,
            b.XiCursus->Contenu(p.Cursus)->Proprietaire,
            b.XiFamille->Contenu(p.Famille)->Proprietaire,
            b.XiModeleCours->Contenu(p.ModeleCours)->ProprietaireModele,
            b.XiModule->Contenu(p.Module)->Proprietaire};
  }
  static std::array<uint32_t, 9> Tous(uint32_t ACopie) {
    std::array<uint32_t, 9> r;
    r.fill(ACopie);
    return r;
  }
  bool Possede(uint32_t ACopie) { return RequetesZK(*Xi)->Administre->EstProprietaire(ACopie); }
  // A booking request of a copy of its own sent to the user or group copy.
  uint32_t Destinataire(const TypeAdministre& ADestinataire) {
    uint32_t n = 0;
    const uint32_t demandeur = Copie("Demandeur " + std::to_string(ADestinataire.NumeroAdministre));
    AppelEnTransaction(*Xi, [&] {
      TypeDemandeReservation d;
      Xi->XiDemandeReservation->InitialiserArticle(d);
      d.GenreDemandeur = ddrUtilisateur;
      d.NumeroDemandeur = demandeur;
      const uint32_t demande = Xi->XiDemandeReservation->CreerArticle(d);
      n = Xi->XiRelationDemandeReservationDestinataire->CreerArticle(
          TypeRelationDemandeReservationDestinataire{0, demande, ADestinataire});
    });
    return n;
  }
  // A course protection, a resource protection and a staff record of the copy.
  std::tuple<uint32_t, uint32_t, uint32_t> Attaches(uint32_t ACopie, const std::string& ANom) {
    std::tuple<uint32_t, uint32_t, uint32_t> r;
    uint32_t cours = 0, ressource = 0;
    AppelEnTransaction(*Xi, [&] {
      cours = P->Cours(APoser, 0, 1, DomaineAnneeComplete);
      ressource = P->Ressource(Salle, "Salle" + ANom);
    });
    AppelEnTransaction(*Xi, [&] {
      std::get<0>(r) = Xi->XiProtectionCours->CreerArticle(TypeProtectionCours{0, cours, {User, ACopie}});
      std::get<1>(r) =
          Xi->XiProtectionRessource->CreerArticle(TypeProtectionRessource{0, Salle, ressource, {User, ACopie}});
      TypePersonnel p;
      Xi->XiPersonnel->InitialiserArticle(p);
      p.Genre = GP_CopieUtilisateur;
      p.NoTableExterne = ACopie;
      p.EspacePNet = EPN_Aucun;
      p.Nom = ANom;
      std::get<2>(r) = Xi->XiPersonnel->CreerArticle(p);
    });
    return r;
  }
  uint32_t Administrateur() { return Utilisateur(base.Groupes()->NumeroGroupeAdministration()); }
  uint64_t Etat() { return EmpreintePlanning(*Xi); }

  TRef<IServiceCopieUtilisateur> Service{ServiceCopieUtilisateur(*Liste)};
  TRef<IServiceCopieGroupeUtilisateur> Groupes{ServiceCopieGroupeUtilisateur(*Liste)};
};

TEST_F(CopiesUtilisateurs, ContratsEtAccesseurs) {
  TXiCopieUtilisateur* copies = Xi->XiCopieUtilisateur;
  TXiCopieGroupeUtilisateur* groupes = Xi->XiCopieGroupeUtilisateur;
  VerifierContrat<IServiceCopieUtilisateur>(
      "{0C3EA7A0-D00A-45BA-92CC-E4CEFE52C2F0}",
      {"Creer", "ModifierIdentite", "Supprimer", "TransfererLesDonneesProprietairesA"},
      {{"Creer", "ANumeroCree", copies},
       {"ModifierIdentite", "ANumeroCopieUtilisateur", copies},
       {"Supprimer", "ANumeroCopieUtilisateur", copies},
       {"TransfererLesDonneesProprietairesA", "ANumeroCopieUtilisateur", copies},
       {"TransfererLesDonneesProprietairesA", "ANumeroRemplacant", copies}});
  VerifierContrat<IServiceCopieGroupeUtilisateur>("{118478B5-5B4F-4B01-9CC3-575A827A8975}",
                                                  {"Creer", "ModifierNom", "Supprimer"},
                                                  {{"Creer", "ANumeroCree", groupes},
                                                   {"ModifierNom", "ANumeroCopieGroupeUtilisateur", groupes},
                                                   {"Supprimer", "ANumeroCopieGroupeUtilisateur", groupes}});
  ASSERT_NE(dynamic_cast<TServiceCopieUtilisateur*>(Service.get()), nullptr);
  ASSERT_NE(dynamic_cast<TServiceCopieGroupeUtilisateur*>(Groupes.get()), nullptr);
  EXPECT_EQ(ServiceCopieUtilisateur(*Xi).get(), Service.get());
  EXPECT_EQ(ServiceCopieGroupeUtilisateur(*Xi).get(), Groupes.get());
}

TEST_F(CopiesUtilisateurs, CreationsEtIdentites) {
  uint32_t groupe = 0, copie = 0;
  EXPECT_EQ(Refus([&] { Groupes->Creer(42, "Professeurs", groupe); }), "");
  EXPECT_EQ(Xi->XiCopieGroupeUtilisateur->Contenu(groupe)->NoOriginal, 42u);
  EXPECT_EQ(Xi->XiCopieGroupeUtilisateur->Contenu(groupe)->Nom, "Professeurs");
  EXPECT_EQ(Refus([&] { Groupes->ModifierNom(groupe, "Enseignants"); }), "");
  EXPECT_EQ(Xi->XiCopieGroupeUtilisateur->Contenu(groupe)->Nom, "Enseignants");
  EXPECT_EQ(Refus([&] { Service->Creer(7, "Hugo", copie); }), "");
  const auto identite = [&] {
    const TypeCopieUtilisateur& c = *Xi->XiCopieUtilisateur->Contenu(copie);
    return std::make_tuple(c.NoOriginal, c.Nom, c.Prenom, c.NoCopieGroupe);
  };
  EXPECT_EQ(identite(), std::make_tuple(7u, std::string("Hugo"), std::string(), 0u));
  EXPECT_EQ(Refus([&] { Service->ModifierIdentite(copie, "Sand", "George"); }), "");
  EXPECT_EQ(identite(), std::make_tuple(7u, std::string("Sand"), std::string("George"), 0u));
  const auto groupesAvant = Articles(Xi->XiCopieGroupeUtilisateur);
  VerifierRefus(
      Xi->XiCopieUtilisateur,
      {{"identité, absente", [&] { Service->ModifierIdentite(copie + 10, "X", "Y"); }, "Exception: Article inexistant"},
       {"suppression, 0", [&] { Service->Supprimer(0); }, "Exception: Article inexistant"},
       {"suppression, absente", [&] { Service->Supprimer(copie + 10); }, "Exception: Article inexistant"},
       {"nom de groupe, absent", [&] { Groupes->ModifierNom(groupe + 10, "X"); }, "Exception: Article inexistant"},
       {"groupe, 0", [&] { Groupes->Supprimer(0); }, "Exception: Article inexistant"}});
  EXPECT_EQ(Articles(Xi->XiCopieGroupeUtilisateur), groupesAvant);
}

// An unused group copy goes, the members of the others untouched; a group copy with a member or named by a request
// stays.
TEST_F(CopiesUtilisateurs, SuppressionDesGroupes) {
  const uint32_t libre = CopieGroupe("Libre"), peuple = CopieGroupe("Peuplé"), sollicite = CopieGroupe("Sollicité");
  const uint32_t membre = Copie("Hugo", peuple);
  Destinataire({Grp, sollicite});
  const auto copiesAvant = Articles(Xi->XiCopieUtilisateur);
  EXPECT_EQ(Refus([&] { Groupes->Supprimer(libre); }), "");
  EXPECT_FALSE(Xi->XiCopieGroupeUtilisateur->ArticleExiste(libre));
  EXPECT_EQ(Articles(Xi->XiCopieUtilisateur), copiesAvant);
  EXPECT_EQ(Xi->XiCopieUtilisateur->Contenu(membre)->NoCopieGroupe, peuple);
  const uint64_t avant = Etat();
  for (uint32_t g : {peuple, sollicite}) {
    EXPECT_EQ(Refus([&] { Groupes->Supprimer(g); }), "TResultatBaseAnnulationElementAffecteAAutreElement");
    EXPECT_EQ(Etat(), avant);
  }
}

// A copy that owns nothing and that no course or request names goes with its course and resource protections and
// its staff record; the others' stay.
TEST_F(CopiesUtilisateurs, SuppressionAvecProtectionsEtPersonnel) {
  const uint32_t hugo = Copie("Hugo"), sand = Copie("Sand");
  const auto [protectionCours, protectionRessource, personnel] = Attaches(hugo, "Hugo");
  const auto [autreCours, autreRessource, autrePersonnel] = Attaches(sand, "Sand");
  EXPECT_EQ(Refus([&] { Service->Supprimer(hugo); }), "");
  EXPECT_FALSE(Xi->XiCopieUtilisateur->ArticleExiste(hugo));
  EXPECT_FALSE(Xi->XiProtectionCours->ArticleExiste(protectionCours));
  EXPECT_FALSE(Xi->XiProtectionRessource->ArticleExiste(protectionRessource));
  EXPECT_FALSE(Xi->XiPersonnel->ArticleExiste(personnel));
  EXPECT_TRUE(Xi->XiProtectionCours->ArticleExiste(autreCours));
  EXPECT_TRUE(Xi->XiProtectionRessource->ArticleExiste(autreRessource));
  EXPECT_TRUE(Xi->XiPersonnel->ArticleExiste(autrePersonnel));
  EXPECT_TRUE(Xi->XiCopieUtilisateur->ArticleExiste(sand));
}

// A copy that owns an article, made or asked for something, or receives a request stays, with all it has.
TEST_F(CopiesUtilisateurs, CopieEncoreUtiliseeRefusee) {
  const uint32_t proprietaire = Copie("Propriétaire"), createur = Copie("Créateur"), demandeur = Copie("Demandeur"),
                 destinataire = Copie("Destinataire");
  Possessions(proprietaire, "P");
  AppelEnTransaction(*Xi, [&] {
    const uint32_t cours = P->Cours(APoser, 0, 1, DomaineAnneeComplete);
    TypeCours c = *Xi->XiCours->Contenu(cours);
    c.GenreCreateur = dmUtilisateur;
    c.Createur = createur;
    Xi->XiCours->ModifierArticle(cours, c);
    TypeDemandeReservation d;
    Xi->XiDemandeReservation->InitialiserArticle(d);
    d.GenreDemandeur = ddrUtilisateur;
    d.NumeroDemandeur = demandeur;
    std::ignore = Xi->XiDemandeReservation->CreerArticle(d);
  });
  Destinataire({User, destinataire});
  for (uint32_t c : {proprietaire, createur, demandeur, destinataire}) Attaches(c, std::to_string(c));
  const uint64_t avant = Etat();
  for (uint32_t c : {proprietaire, createur, demandeur, destinataire}) {
    SCOPED_TRACE(c);
    EXPECT_EQ(Refus([&] { Service->Supprimer(c); }), "TResultatBaseAnnulationElementAffecteAAutreElement");
    EXPECT_EQ(Etat(), avant);
  }
}

// Every article of the nine tables goes to the replacement, the course protected as before; nothing else moves.
TEST_F(CopiesUtilisateurs, TransfertComplet) {
  const uint32_t hugo = Copie("Hugo"), sand = Copie("Sand"), zola = Copie("Zola");
  const TPossessions a = Possessions(hugo, "H"), autres = Possessions(zola, "Z");
  EXPECT_EQ(Refus([&] { Service->TransfererLesDonneesProprietairesA(hugo, sand); }), "");
  EXPECT_EQ(Proprietaires(a), Tous(sand));
  EXPECT_EQ(Xi->XiCours->Contenu(a.Cours)->Protection, AccesProtege);
  EXPECT_FALSE(Possede(hugo));
  EXPECT_EQ(Proprietaires(autres), Tous(zola));
  // Nothing owned: nothing to do.
  EXPECT_EQ(Refus([&] { Service->TransfererLesDonneesProprietairesA(hugo, zola); }), "");
  EXPECT_EQ(Proprietaires(a), Tous(sand));
  // A free course stays free.
  AppelEnTransaction(*Xi, [&] {
    TypeCours c = *Xi->XiCours->Contenu(a.Cours);
    c.Protection = AccesLibre;
    Xi->XiCours->ModifierArticle(a.Cours, c);
  });
  EXPECT_EQ(Refus([&] { Service->TransfererLesDonneesProprietairesA(sand, zola); }), "");
  EXPECT_EQ(Proprietaires(a), Tous(zola));
  EXPECT_EQ(Xi->XiCours->Contenu(a.Cours)->Protection, AccesLibre);
}

// To itself: a copy that owns something fails the final check, nothing changed; one that owns nothing passes.
TEST_F(CopiesUtilisateurs, TransfertVersSoiMeme) {
  const uint32_t hugo = Copie("Hugo"), sand = Copie("Sand");
  const TPossessions a = Possessions(hugo, "H");
  const uint64_t avant = Etat();
  EXPECT_EQ(Refus([&] { Service->TransfererLesDonneesProprietairesA(hugo, hugo); }),
            "TResultatBaseModificationImpossible");
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Proprietaires(a), Tous(hugo));
  EXPECT_EQ(Refus([&] { Service->TransfererLesDonneesProprietairesA(sand, sand); }), "");
  EXPECT_EQ(Etat(), avant);
}

// One article refused anywhere (a write of any of the nine tables, a replacement the services refuse): the call
// refused, every step undone; an in-process caller that goes on after the refusal keeps none of it either.
TEST_F(CopiesUtilisateurs, UnRefusDefaitLesNeufEtapes) {
  const uint32_t hugo = Copie("Hugo"), sand = Copie("Sand");
  const TPossessions a = Possessions(hugo, "H");
  Possessions(hugo, "H2");
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  TBaseXiZK& b = *Xi;
  const struct {
    const char* Cas;
    TXiClientServeur_* Table;
    int Acceptees;
  } cas[] = {
      {"matières, la seconde", b.XiMatiere, 1},
      {"ressources", b.XiRessource, 0},
      {"cours", b.XiCours, 0},
      {"élèves, le second", b.XiEleve, 1},
      {"calendriers", b.XiCalendrier, 0},
      {"cursus", b.XiCursus, 0},
      {"familles", b.XiFamille, 0},
      {"modèles", b.XiModeleCours, 0},
      {"modules, le second", b.XiModule, 1},
  };
  const uint64_t avant = Etat();
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    refus->Acceptees = c.Acceptees;
    refus->Ecritures = 0;
    c.Table->SetDelegue(refus.get());
    EXPECT_EQ(Refus([&] { Service->TransfererLesDonneesProprietairesA(hugo, sand); }),
              "TResultatBaseModificationImpossible");
    c.Table->SetDelegue(nullptr);
    EXPECT_GT(refus->Ecritures, c.Acceptees);
    EXPECT_EQ(Etat(), avant);
  }
  EXPECT_EQ(Refus([&] { Service->TransfererLesDonneesProprietairesA(hugo, sand + 100); }),
            "TResultatBaseModificationImpossible");
  EXPECT_EQ(Etat(), avant);
  b.XiModule->SetDelegue(refus.get());
  refus->Acceptees = 0;
  AppelEnTransaction(b, [&] { EXPECT_THROW(Service->TransfererLesDonneesProprietairesA(hugo, sand), EResultat); });
  b.XiModule->SetDelegue(nullptr);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Proprietaires(a), Tous(hugo));
}

// A write refused in a creation, a renaming or a deletion (the copy's or one of its protections, staff records):
// the call refused, the base as it was.
TEST_F(CopiesUtilisateurs, EcrituresRefuseesLaissentLaBaseIntacte) {
  const uint32_t groupe = CopieGroupe("Libre"), hugo = Copie("Hugo");
  Attaches(hugo, "Hugo");
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  uint32_t cree = 0;
  TBaseXiZK& b = *Xi;
  const struct {
    const char* Cas;
    TXiClientServeur_* Table;
    std::function<void()> Appel;
  } cas[] = {
      {"groupe créé", b.XiCopieGroupeUtilisateur, [&] { Groupes->Creer(1, "Autre", cree); }},
      {"groupe renommé", b.XiCopieGroupeUtilisateur, [&] { Groupes->ModifierNom(groupe, "Autre"); }},
      {"groupe supprimé", b.XiCopieGroupeUtilisateur, [&] { Groupes->Supprimer(groupe); }},
      {"copie créée", b.XiCopieUtilisateur, [&] { Service->Creer(1, "Zola", cree); }},
      {"identité", b.XiCopieUtilisateur, [&] { Service->ModifierIdentite(hugo, "Zola", "Emile"); }},
      {"copie supprimée", b.XiCopieUtilisateur, [&] { Service->Supprimer(hugo); }},
      {"protection de cours", b.XiProtectionCours, [&] { Service->Supprimer(hugo); }},
      {"protection de ressource", b.XiProtectionRessource, [&] { Service->Supprimer(hugo); }},
      {"personnel", b.XiPersonnel, [&] { Service->Supprimer(hugo); }},
  };
  const uint64_t avant = Etat();
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    refus->Acceptees = 0;
    c.Table->SetDelegue(refus.get());
    EXPECT_NE(Refus(c.Appel), "");
    c.Table->SetDelegue(nullptr);
    EXPECT_EQ(Etat(), avant);
  }
}

// From the network: a user who may modify the base is refused every operation, the base as it was; an administrator
// is not.
TEST_F(CopiesUtilisateurs, DistantAdministrateurSeulement) {
  const uint32_t groupe = CopieGroupe("Libre"), hugo = Copie("Hugo"), sand = Copie("Sand");
  const TPossessions a = Possessions(hugo, "H");
  uint32_t cree = 0;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"groupe créé", [&] { Distant<IServiceCopieGroupeUtilisateur>()->Creer(1, "Autre", cree); }},
      {"groupe renommé", [&] { Distant<IServiceCopieGroupeUtilisateur>()->ModifierNom(groupe, "Autre"); }},
      {"groupe supprimé", [&] { Distant<IServiceCopieGroupeUtilisateur>()->Supprimer(groupe); }},
      {"copie créée", [&] { Distant<IServiceCopieUtilisateur>()->Creer(1, "Zola", cree); }},
      {"identité", [&] { Distant<IServiceCopieUtilisateur>()->ModifierIdentite(sand, "Zola", "Emile"); }},
      {"transfert", [&] { Distant<IServiceCopieUtilisateur>()->TransfererLesDonneesProprietairesA(hugo, sand); }},
      {"copie supprimée", [&] { Distant<IServiceCopieUtilisateur>()->Supprimer(hugo); }},
  };
  const uint64_t avant = Etat();
  Connecter(Modification);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
    EXPECT_EQ(Etat(), avant);
  }
  Connecter(Administrateur());
  for (const auto& c : cas) EXPECT_EQ(TexteRefus(*Xi, c.Appel), "") << c.Cas;
  EXPECT_FALSE(Xi->XiCopieGroupeUtilisateur->ArticleExiste(groupe));
  EXPECT_FALSE(Xi->XiCopieUtilisateur->ArticleExiste(hugo));
  EXPECT_EQ(Proprietaires(a), Tous(sand));
  EXPECT_EQ(Xi->XiCopieUtilisateur->Contenu(sand)->Prenom, "Emile");
}

}  // namespace
}  // namespace korvo::tests
