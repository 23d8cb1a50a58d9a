#include "planning/requetes/RequetesVisuClasse.h"

#include "planning/requetes/RequetesRessources.h"
#include "planning/requetes/TriRessource.h"

#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

std::string TRequetesVisuClasse::PrefixePartition(uint32_t APartition) const {
  const TypePartition* partition = XiPartition->Contenu(APartition);
  if (!partition) return {};
  return "<" + (partition->Nom.empty() ? LireChaine(RequetesVisuClasse_RS_Options1) : partition->Nom) + "> ";
}

std::string TRequetesVisuClasse::StrClasseCouleurs(uint32_t ARessource, TypeParametresAffichage AParametres,
                                                   std::string_view ASeparateur, TColor& ACouleurTD,
                                                   TColor& ACouleurClasse) const {
  const TypeRessource* r = XiRessource->Contenu(ARessource);
  if (!r) return {};
  std::string texte;
  if (r->Genre == TD || r->Genre == Option) {
    const uint32_t numeroPartition = XiRelationRessourcePartition->GetPartitionDeRessource(ARessource);
    const TypePartition* partition = XiPartition->Contenu(numeroPartition);
    const TypeRessource* classe = partition ? XiRessource->Contenu(partition->NumeroClasse) : nullptr;
    if (classe && AParametres.Contient(PAI_Diplome)) {
      TColor td = 0;
      texte = "<" + StrClasseCouleurs(partition->NumeroClasse, AParametres, ASeparateur, td, ACouleurClasse) + "> ";
    }
    if (partition && AParametres.Contient(PAI_Partition)) texte += PrefixePartition(numeroPartition);
    const std::string marque = !AParametres.Contient(PAI_SansChevrons) && texte.empty() ? "<>" : "";
    std::string partie;
    const auto ajouter = [&](const std::string& AValeur) {
      partie = partie.empty() ? marque + AValeur : partie + std::string(ASeparateur) + AValeur;
    };
    if (AParametres.Contient(PAI_CodeTDOpt) && !r->Code.empty()) partie = marque + r->Code;
    if (AParametres.Contient(PAI_NomTDOpt) && !r->Nom.empty()) ajouter(r->Nom);
    if (AParametres.Contient(PAI_LibelleLongTDOpt) && !r->LibelleLong.empty()) ajouter(r->LibelleLong);
    texte += partie.empty() ? marque + r->Nom : partie;
    ACouleurTD = r->Couleur;
    if (classe) ACouleurClasse = classe->Couleur;
  } else if (r->Genre == TypeGenreRessource::Classe) {
    if (AParametres.Contient(PAI_CodeDiplome) && !r->Code.empty()) texte = r->Code;
    if (AParametres.Contient(PAI_NomDiplome)) texte = texte.empty() ? r->Nom : texte + " - " + r->Nom;
    if (AParametres.Contient(PAI_LibelleLongDiplome) && !r->LibelleLong.empty())
      texte = texte.empty() ? r->LibelleLong : texte + std::string(ASeparateur) + r->LibelleLong;
    ACouleurClasse = r->Couleur;
  }
  if (texte.empty() && !AParametres.Contient(PAI_SansValeurParDefaut)) texte = r->Nom;
  return texte;
}

std::string TRequetesVisuClasse::StrClasse(uint32_t ARessource, TypeParametresAffichage AParametres,
                                           std::string_view ASeparateur) const {
  TColor td = 0, classe = 0;
  return StrClasseCouleurs(ARessource, AParametres, ASeparateur, td, classe);
}

TypeClesTriRessource TRequetesVisuClasse::ClesDeTriRessource(uint32_t ARessource, int32_t AMode) const {
  TypeRessource r;
  XiRessource->LireArticleExistant(ARessource, r);
  TypeClesTriRessource cles;
  if (AMode == 1 || AMode == 5) {
    cles.Cle1 = r.Code, cles.Cle2 = r.Nom;
  } else if (AMode == 3 || AMode == 6) {
    cles.Cle1 = r.Nom, cles.Cle2 = r.Code;
  } else if (!r.LibelleLong.empty()) {
    cles.Cle1 = r.LibelleLong, cles.Cle2 = r.Nom, cles.Cle3 = r.Code;
  } else {
    cles.Cle1 = r.Nom, cles.Cle2 = r.Code;
  }
  if (AMode == 0 || AMode == 4) cles.Entier = RequetesRessources->CouleurDeRessource(ARessource);
  return cles;
}

std::vector<uint32_t> TRequetesVisuClasse::TrierClassesEtParties(const std::vector<uint32_t>& ARessources,
                                                                 uint16_t AModes) const {
  int32_t modeClasse = 3, modePartie = 6;
  for (int32_t i = 0; i <= 8; ++i)
    if (AModes & (1u << i)) (i <= 3 ? modeClasse : modePartie) = i;
  static const std::string SansNom(43, 'z');  // a nameless partition after the named ones
  std::vector<TypeTriRessource> elements;
  elements.reserve(ARessources.size());
  for (const uint32_t n : ARessources) {
    const TypeRessource* r = XiRessource->Contenu(n);
    if (!r) continue;
    TypeTriRessource e;
    e.Numero = n;
    if (r->Genre == TypeGenreRessource::Classe) {
      const TypeClesTriRessource c = ClesDeTriRessource(n, modeClasse);
      e.Couleur = c.Entier;
      e.ValeurTri = {c.Cle1, c.Cle2, c.Cle3, "", "", "", ""};
    } else if (r->Genre == TD || r->Genre == Option) {
      const uint32_t mere = RequetesRessources->RessourceMere(n);
      TypeClesTriRessource c;  // a part with no class: empty class keys
      if (XiRessource->Contenu(mere)) c = ClesDeTriRessource(mere, modeClasse);
      const TypePartition* partition = XiPartition->Contenu(XiRelationRessourcePartition->GetPartitionDeRessource(n));
      const TypeClesTriRessource p = ClesDeTriRessource(n, modePartie);
      e.Couleur = c.Entier;
      e.ValeurTri = {c.Cle1, c.Cle2, c.Cle3, partition ? (partition->Nom.empty() ? SansNom : partition->Nom) : "",
                     p.Cle1, p.Cle2, p.Cle3};
    } else {
      continue;  // not a class or part: skipped, the others still sorted
    }
    elements.push_back(std::move(e));
  }
  return TrierParCles(std::move(elements));
}

}  // namespace korvo
