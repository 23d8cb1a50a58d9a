#include "planning/entites/ImplServiceZK_Famille.h"

#include <set>
#include <tuple>

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/entites/ServiceZK_SousFamille.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationModeleCoursFamille.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/services/JournalisationOperationCours.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

namespace {

// Genres above 15 belong to no family.
bool ContientGenre(TypeGenresFamilles AGenres, uint32_t AGenre) {
  return AGenre <= 15 && (AGenres & (1u << AGenre)) != 0;
}

// The genre values a family may hold.
constexpr uint32_t kGenresTraites = GF_PanneauLumineux + 1;

}  // namespace

void TServiceFamille::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatBaseZK();
  InitialiserResultatDebug();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceFamille>();
  TBaseXiZK& b = *BaseZK();
  const std::vector<TXiClientServeur_*> tables = b.AssocParGenre().Tables(InfoType<TypeGenreFamilles>());
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", b.XiFamille);
  DeclarerParametreNumeroArticle(info.get(), "AjouterSousFamilleAElement", "ANumeroSousFamille", b.XiSousFamille);
  DeclarerParametreNumeroEtGenreArticle(info.get(), "AjouterSousFamilleAElement", "ANumeroArticle", tables,
                                        "AGenreFamille");
  DeclarerParametreNumeroArticle(info.get(), "AjouterSousFamilleAElement", "ANumeroCree", b.XiRelationFamille);
  DeclarerParametreNumeroArticle(info.get(), "AffecterSousFamillesElements", "ANumeroFamille", b.XiFamille);
  DeclarerParametreNumeroEtGenreArticle(info.get(), "AffecterSousFamillesElements", "ATableauArticles.Elements", tables,
                                        "AGenreElements");
  for (const char* p : {"ATableauSousFamillesCocheVerte.Elements", "ATableauSousFamillesCocheGrise.Elements"})
    DeclarerParametreNumeroArticle(info.get(), "AffecterSousFamillesElements", p, b.XiSousFamille);
  // The element to copy comes before its genre: only the new one can be read by genre (the call is refused from the
  // network).
  DeclarerParametreNumeroEtGenreArticle(info.get(), "DupliquerPourLElementDuGenre", "ANumeroNouvelElement", tables,
                                        "AGenreFamille");
  for (const char* m : {"ModifierNom", "ModifierPublication", "ModifierProprietaire", "AjouterGenre", "ModifierGenres",
                        "Supprimer", "EnleverGenre"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroFamille", b.XiFamille);
  for (const char* m : {"ModifierProprietaire", "ModifierProprietaireTableau"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroProprietaire", b.XiCopieUtilisateur);
  for (const char* m : {"ModifierProprietaireTableau", "ModifierGenresTableau", "SupprimerTableau"})
    DeclarerParametreNumeroArticle(info.get(), m, "ATableauFamilles.Elements", b.XiFamille);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableauRelationsFamille", "ATableauRelationsFamilles.Elements",
                                 b.XiRelationFamille);
  DeclarerParametreNumeroArticle(info.get(), "EnleverSousFamilleAElement", "ANumeroSousFamille", b.XiSousFamille);
  for (const char* m : {"EnleverSousFamilleAElement", "EnleverSousFamillesAElementDuGenre"})
    DeclarerParametreNumeroEtGenreArticle(info.get(), m, "ANumeroArticle", tables, "AGenreFamille");
  RecenserProxyEntite<IServiceFamille>(this);
}

// ---- Shared steps ----

TRef<INotifieurDebutFinOperationCours> TServiceFamille::Operation() {
  TBaseXiZK& b = *BaseZK();
  return TOperationUtilisateur::SetOperation(TO_CoursFamille, b, dmUtilisateur,
                                             NumeroCopieUtilisateurConnecte(b.XiCopieUtilisateur));
}

void TServiceFamille::JournaliserCours(uint32_t ACours) {
  JournaliserOperationCours(*BaseZK(), TO_CoursFamille, kJournalArticleCours, ACours);
}

void TServiceFamille::VerifierGenre(const TypeFamille& AFamille, TypeGenreFamilles AGenre) {
  if (!ContientGenre(AFamille.Genres, AGenre)) DeclencherContexteIncorrect();
}

void TServiceFamille::VerifierPasCoursPere(TypeGenreFamilles AGenre, uint32_t AElement) {
  if (AGenre == GF_Cours && BaseZK()->XiCours->EstCoursPere(AElement))
    DeclencherResultat<TResultatBaseModificationElementImpossible>();
}

void TServiceFamille::SupprimerRelation(uint32_t ARelation) {
  TRef<INotifieurDebutFinOperationCours> operation = Operation();
  TXiRelationFamille& relations = *BaseZK()->XiRelationFamille;
  VerifierExistence(&relations, ARelation);
  const TypeRelationFamille relation = *relations.Contenu(ARelation);
  if (relation.GenreFamille == GF_Cours) JournaliserCours(relation.NumeroElement);
  relations.Supprimer(ARelation);
}

// ---- Families ----

void TServiceFamille::Creer(TypeGenresFamilles AGenres, const std::string& ANom, uint32_t& ANumeroCree) {
  VerifierAppelant();
  ANumeroCree = Creer(AGenres, ANom);
}

uint32_t TServiceFamille::Creer(TypeGenresFamilles AGenres, const std::string& ANom) {
  TXiFamille& familles = *BaseZK()->XiFamille;
  TypeFamille famille;
  familles.InitialiserArticle(famille);
  famille.Genres = AGenres;
  famille.Nom = ANom;
  return familles.CreerArticle(famille);
}

void TServiceFamille::ModifierNom(uint32_t ANumeroFamille, const std::string& ANom) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiFamille, ANumeroFamille, &TypeFamille::Nom, ANom);
}

void TServiceFamille::ModifierPublication(uint32_t ANumeroFamille, bool AEstPublie) {
  VerifierAppelant();
  TXiFamille& familles = *BaseZK()->XiFamille;
  TypeFamille famille;
  familles.LireArticleExistant(ANumeroFamille, famille);
  famille.EstPublie = AEstPublie;
  familles.ModifierArticle(ANumeroFamille, famille);
}

void TServiceFamille::ModifierProprietaire(uint32_t ANumeroFamille, uint32_t ANumeroProprietaire) {
  VerifierAppelant();
  TXiFamille& familles = *BaseZK()->XiFamille;
  TypeFamille famille;
  familles.LireArticleExistant(ANumeroFamille, famille);
  famille.Proprietaire = ANumeroProprietaire;
  familles.ModifierArticle(ANumeroFamille, famille);
}

TRef<IResultat> TServiceFamille::ModifierProprietaireTableau(const std::vector<uint32_t>& ATableauFamilles,
                                                             uint32_t ANumeroProprietaire,
                                                             TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiFamille, ATableauFamilles, AOption,
                          [&](uint32_t n) { ModifierProprietaire(n, ANumeroProprietaire); });
}

void TServiceFamille::AjouterGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) {
  VerifierAppelant();
  TXiFamille& familles = *BaseZK()->XiFamille;
  TypeFamille famille;
  familles.LireArticleExistant(ANumeroFamille, famille);
  if (AGenre <= 15) famille.Genres = static_cast<TypeGenresFamilles>(famille.Genres | (1u << AGenre));
  familles.ModifierArticle(ANumeroFamille, famille);
}

void TServiceFamille::EnleverGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) {
  VerifierAppelant();
  TXiFamille& familles = *BaseZK()->XiFamille;
  TypeFamille famille;
  familles.LireArticleExistant(ANumeroFamille, famille);
  if (AGenre <= 15) famille.Genres = static_cast<TypeGenresFamilles>(famille.Genres & ~(1u << AGenre));
  familles.ModifierArticle(ANumeroFamille, famille);
}

TRef<IResultat> TServiceFamille::ModifierGenres(uint32_t ANumeroFamille, TypeGenresFamilles AGenresAjoutes,
                                                TypeGenresFamilles AGenresSoustraits,
                                                TypeOptionOperationTableau AOption) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  TRef<IResultat> resultat;
  EnTransaction([&] {
    TypeFamille lue;
    b.XiFamille->LireArticleExistant(ANumeroFamille, lue);
    TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
    r->DefinirTable(b.XiFamille);
    // Each step's failure is the family's; the loop goes on with the next one.
    const auto etape = [&](auto&& AEtape) {
      try {
        AEtape();
        r->AjouterSucces();
      } catch (const std::exception& e) {
        if (!r->AjouterException(e, ANumeroFamille, AOption)) throw;
      }
    };
    for (uint32_t g = 0; g < kGenresTraites; ++g) {
      const auto genre = static_cast<TypeGenreFamilles>(g);
      // An addition is judged on the genres read first, as is the removal that follows it.
      if (ContientGenre(AGenresAjoutes, g) && !ContientGenre(lue.Genres, g))
        etape([&] { AjouterGenre(ANumeroFamille, genre); });
      if (ContientGenre(AGenresSoustraits, g) && ContientGenre(lue.Genres, g))
        etape([&] {
          if (genre == GF_Matieres && !b.XiFamille->EstModifiable(ANumeroFamille))
            DeclencherResultat<TResultatBaseModifArticleParDefautFamilles>();
          if (!b.XiRelationFamille->ListeRelationsDeFamilleEtGenre(ANumeroFamille, genre).empty())
            DeclencherResultat<TResultatBaseModificationElementImpossible>();
          EnleverGenre(ANumeroFamille, genre);
        });
    }
    resultat = r->Terminer(AOption);
    // A family keeps at least one genre.
    TypeFamille apres;
    b.XiFamille->LireArticleExistant(ANumeroFamille, apres);
    if (apres.Genres == 0) DeclencherResultat<TResultatBaseModificationElementImpossible>();
  });
  return resultat;
}

TRef<IResultat> TServiceFamille::ModifierGenresTableau(const std::vector<uint32_t>& ATableauFamilles,
                                                       TypeGenresFamilles AGenresAjoutes,
                                                       TypeGenresFamilles AGenresSoustraits,
                                                       TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiFamille, ATableauFamilles, AOption, [&](uint32_t n) {
    TRef<IResultat> resultat = ModifierGenres(n, AGenresAjoutes, AGenresSoustraits, AOption);
    // A family with a failed genre is a failed element.
    if (auto* tableau = dynamic_cast<IResultatOperationTableau*>(resultat.get());
        tableau && !tableau->GetEchecs().empty())
      resultat->Declencher();
  });
}

void TServiceFamille::Supprimer(uint32_t ANumeroFamille) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    VerifierSuppressionAutorisee(b.XiFamille, ANumeroFamille);
    for (uint32_t relation : b.XiRelationFamille->ListeRelationsDeFamille(ANumeroFamille)) SupprimerRelation(relation);
    const std::vector<uint32_t> sousFamilles = b.XiSousFamille->ListeDeFamille(ANumeroFamille);
    for (uint32_t s : sousFamilles)
      for (uint32_t m : b.XiRelationModeleCoursFamille->ChercherParNumeroSousFamille(s))
        b.XiRelationModeleCoursFamille->Supprimer(m);
    if (!sousFamilles.empty())
      std::ignore = ServiceSousFamille(*ListeProxies())->SupprimerTableau(sousFamilles, OOT_AnnulerSiErreur);
    b.XiFamille->Supprimer(ANumeroFamille);
  });
}

TRef<IResultat> TServiceFamille::SupprimerTableau(const std::vector<uint32_t>& ATableauFamilles,
                                                  TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiFamille, ATableauFamilles, AOption, [&](uint32_t n) { Supprimer(n); });
}

// ---- Relations ----

void TServiceFamille::AjouterSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille,
                                                 uint32_t ANumeroArticle, uint32_t& ANumeroCree) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  TRef<INotifieurDebutFinOperationCours> operation = Operation();
  TypeSousFamille sousFamille;
  b.XiSousFamille->LireArticleExistant(ANumeroSousFamille, sousFamille);
  TypeFamille famille;
  b.XiFamille->LireArticleExistant(sousFamille.NumeroFamille, famille);
  VerifierGenre(famille, AGenreFamille);
  VerifierPasCoursPere(AGenreFamille, ANumeroArticle);
  ANumeroCree = b.XiRelationFamille->CreerArticle(
      TypeRelationFamille{0, ANumeroArticle, AGenreFamille, sousFamille.NumeroFamille, ANumeroSousFamille});
  if (AGenreFamille == GF_Cours) JournaliserCours(ANumeroArticle);
}

TRef<IResultat> TServiceFamille::AffecterSousFamillesElements(
    TypeGenreFamilles AGenreElements, uint32_t ANumeroFamille, const std::vector<uint32_t>& ATableauArticles,
    const std::vector<uint32_t>& ATableauSousFamillesCocheVerte,
    const std::vector<uint32_t>& ATableauSousFamillesCocheGrise, TypeOptionOperationTableau AOption) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  TRef<INotifieurDebutFinOperationCours> operation = Operation();
  const std::set<uint32_t> grises(ATableauSousFamillesCocheGrise.begin(), ATableauSousFamillesCocheGrise.end());
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  r->DefinirTable(b.XiSousFamille);
  // Only grows during the call.
  std::set<uint32_t> familles;
  for (uint32_t element : ATableauArticles) {
    if (ANumeroFamille != 0)
      familles.insert(ANumeroFamille);
    else
      for (uint32_t f : b.XiFamille->EnsembleFamillesDeGenre(AGenreElements)) familles.insert(f);
    for (uint32_t f : familles)
      for (uint32_t n : b.XiRelationFamille->ChercherRelationsFamilleGenreElement(f, element, AGenreElements)) {
        const TypeRelationFamille relation = *b.XiRelationFamille->Contenu(n);
        if (grises.contains(relation.NumeroSousFamille)) continue;
        try {
          b.XiRelationFamille->Supprimer(n);
          if (relation.GenreFamille == GF_Cours) JournaliserCours(element);
        } catch (const std::exception& e) {
          if (!r->AjouterException(e, relation.NumeroSousFamille, AOption)) throw;
        }
      }
    for (uint32_t s : ATableauSousFamillesCocheVerte) {
      try {
        uint32_t cree = 0;
        AjouterSousFamilleAElement(s, AGenreElements, element, cree);
        r->AjouterSucces();
      } catch (const std::exception& e) {
        if (!r->AjouterException(e, s, AOption)) throw;
      }
    }
  }
  return r->Terminer(AOption);
}

void TServiceFamille::DupliquerPourLElementDuGenre(uint32_t ANumeroElementADupliquer, TypeGenreFamilles AGenreFamille,
                                                   uint32_t ANumeroNouvelElement) {
  if (AppelDistant()) DeclencherContexteIncorrect();
  TBaseXiZK& b = *BaseZK();
  TRef<INotifieurDebutFinOperationCours> operation = Operation();
  EnTransaction([&] {
    for (uint32_t n : b.XiRelationFamille->ListeRelationsDeElement(ANumeroElementADupliquer, AGenreFamille)) {
      TypeRelationFamille copie = *b.XiRelationFamille->Contenu(n);
      copie.Ident = 0;
      copie.NumeroElement = ANumeroNouvelElement;
      VerifierPasCoursPere(AGenreFamille, ANumeroNouvelElement);
      b.XiRelationFamille->CreerArticle(copie);
      if (copie.GenreFamille == GF_Cours) JournaliserCours(ANumeroNouvelElement);
    }
  });
}

TRef<IResultat> TServiceFamille::SupprimerTableauRelationsFamille(
    const std::vector<uint32_t>& ATableauRelationsFamilles, TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiRelationFamille, ATableauRelationsFamilles, AOption, [&](uint32_t n) {
    VerifierAppelant();
    SupprimerRelation(n);
  });
}

void TServiceFamille::EnleverSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille,
                                                 uint32_t ANumeroArticle) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  TypeSousFamille sousFamille;
  b.XiSousFamille->LireArticleExistant(ANumeroSousFamille, sousFamille);
  TypeFamille famille;
  b.XiFamille->LireArticleExistant(sousFamille.NumeroFamille, famille);
  VerifierGenre(famille, AGenreFamille);
  // 0 when the element is not in the sub-family: "Article inexistant".
  uint32_t relation = 0;
  for (uint32_t n : b.XiRelationFamille->ChercherRelationsFamilleGenreElement(sousFamille.NumeroFamille, ANumeroArticle,
                                                                              AGenreFamille))
    if (b.XiRelationFamille->Contenu(n)->NumeroSousFamille == ANumeroSousFamille) relation = n;
  SupprimerRelation(relation);
}

TRef<IResultat> TServiceFamille::EnleverSousFamillesAElementDuGenre(TypeGenreFamilles AGenreFamille,
                                                                    uint32_t ANumeroArticle,
                                                                    TypeOptionOperationTableau AOption) {
  TBaseXiZK& b = *BaseZK();
  TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
  return OperationTableau(
      r.get(), b.XiFamille, b.XiFamille->EnsembleFamillesDeGenre(AGenreFamille), AOption, [&](uint32_t f) {
        VerifierAppelant();
        TypeFamille famille;
        b.XiFamille->LireArticleExistant(f, famille);
        VerifierGenre(famille, AGenreFamille);
        for (uint32_t n : b.XiRelationFamille->ChercherRelationsFamilleGenreElement(f, ANumeroArticle, AGenreFamille))
          SupprimerRelation(n);
      });
}

}  // namespace korvo
