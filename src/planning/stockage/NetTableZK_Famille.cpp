#include "planning/stockage/NetTableZK_Famille.h"

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo {

std::string TexteGenresFamilles(TypeGenresFamilles genres) {
  std::string texte;
  for (uint8_t g = GF_Matieres; g <= GF_PanneauLumineux; ++g) {
    if (!ContientGenreFamilles(genres, static_cast<TypeGenreFamilles>(g))) continue;
    if (!texte.empty()) texte += ", ";
    texte += GenreFamillesVersChaine(g);
  }
  return texte;
}

// ---- Families ----

void TNetFamille::NetVersArticle(const TypeNetFamille& net, TypeFamille& a, TRef<IResultat>& erreurs) {
  CopierChampsCommuns(net, a);
  a.Proprietaire = Lire(BaseXiZK()->XiCopieUtilisateur, net.IdentProprio, RegleOptionnelle, erreurs);
}

void TNetFamille::ArticleVersNet(const TypeFamille& a, TypeNetFamille& net, TRef<IResultat>& erreurs) {
  CopierChampsCommuns(a, net);
  net.IdentProprio = Ecrire(BaseXiZK()->XiCopieUtilisateur, a.Proprietaire, RegleOptionnelle, erreurs);
}

bool TNetFamille::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_FAMILLE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "GENRES", 255);
  Colonne<TStructureChampChaine>(t, "NOM", 30, true);
  Colonne<TStructureChampBoolean>(t, "ESTPUBLIE");
  Colonne<TStructureChampReference>(t, "IDENTPROPRIO", false);
  t.SetContraintePK("PK_ZEK_FAMILLE", {"IDENT"});
  t.AjouterContrainteFK("FK_FAMILLECOPIEUTILISATEUR", "IDENTPROPRIO", DescriptionTable(tables, "TXiCopieUtilisateur"));
  t.AjouterIndex("IX_ZEK_FAMILLE", true, {"NOM"});
  return true;
}

void TNetFamille::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetFamille& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "GENRES", TexteGenresFamilles(net.Genres));
}

void TNetFamilleAvant11_0_0::NetVersArticle(const TypeNetFamilleAvant11_0_0& net, TypeFamille& a,
                                            TRef<IResultat>& erreurs) {
  CopierChampsCommuns(net, a);
  a.Proprietaire = Lire(BaseXiZK()->XiCopieUtilisateur, net.IdentProprio, RegleOptionnelle, erreurs);
}

void TNetFamilleAvant9_0_0::NetVersArticle(const TypeNetFamilleAvant9_0_0& net, TypeFamille& a, TRef<IResultat>&) {
  CopierChampsCommuns(net, a);
  a.EstPublie = true;
  a.Proprietaire = 0;
}

void TGestionnaireArticlesInitiauxFamille::VerifierArticlesParDefaut(bool creationInterdite) {
  if (!FBaseXiZK || !FBaseXiZK->XiFamille) return;
  TXiFamille* familles = FBaseXiZK->XiFamille;
  try {
    IStockageFamille& service = TServicesStockageZK::DeLaBase(FBaseXiZK).ServiceFamille();
    const uint32_t ccca = familles->ChercherParNom("CCCA");
    if (ccca != 0 && ContientGenreFamilles(familles->Contenu(ccca)->Genres, GF_Matieres)) {
      service.ModifierNom(ccca, "CFA");
      return;
    }
    if (creationInterdite || !CFAActive(FBaseXiZK->ParametresConfiguration)) return;
    const uint32_t cfa = familles->NumeroFamilleCFA();
    if (cfa == 0)
      service.Creer(GenresFamilles({GF_Matieres}), "CFA");
    else if (!ContientGenreFamilles(familles->Contenu(cfa)->Genres, GF_Matieres))
      service.AjouterGenre(cfa, GF_Matieres);
  } catch (const std::exception& e) {
    IgnorerException(e, "famille CFA non créée");
  }
}

// ---- Partitions ----

void TNetPartition::NetVersArticle(const TypeNetPartition& net, TypePartition& a, TRef<IResultat>& erreurs) {
  CopierChampsCommuns(net, a);
  a.NumeroClasse = Lire(BaseXiZK()->XiRessource, net.IdentClasse, RegleObligatoire, erreurs);
}

void TNetPartition::ArticleVersNet(const TypePartition& a, TypeNetPartition& net, TRef<IResultat>& erreurs) {
  CopierChampsCommuns(a, net);
  net.IdentClasse = Ecrire(BaseXiZK()->XiRessource, a.NumeroClasse, RegleObligatoire, erreurs);
}

bool TNetPartition::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_PARTITION");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "NOM", 30);
  Colonne<TStructureChampReference>(t, "IDENTCLASSE", true);
  Colonne<TStructureChampCouleur>(t, "COULEURPARTIES", false);
  t.SetContraintePK("PK_ZEK_PARTITION", {"IDENT"});
  t.AjouterContrainteFK("FK_PARTITIONRESSOURCE", "IDENTCLASSE", DescriptionTable(tables, "TXiRessource"));
  t.AjouterIndex("IX_ZEK_PARTITION", true, {"NOM", "IDENTCLASSE"});
  return true;
}

// ---- Instanciators ----

TNetXi* TInstanciateurFamille::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net = InscrireSelonVersion<TNetFamille, TAncienneStructure<TNetFamilleAvant9_0_0, 9, 0, 0>,
                                     TAncienneStructure<TNetFamilleAvant11_0_0, 11, 0, 0>>(netBase, base->XiFamille, {},
                                                                                           "FAMILLE");
  base->AjouterGestionnaireArticlesInitiaux(
      TXiFamille::ClasseStatique(),
      TRef<IGestionnaireArticlesInitiaux>(korvo::CreerRef<TGestionnaireArticlesInitiauxFamille>(base)));
  return net;
}

TNetXi* TInstanciateurPartition::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetPartition>(base->XiPartition, {}, "PARTITION") : nullptr;
}

}  // namespace korvo
