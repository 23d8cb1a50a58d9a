#include "planning/stockage/NetTableZK_Liens.h"

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_ModeleCours.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_ProgrammeContenu.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/schema/TableZK_Stages.h"
#include "planning/stockage/AdaptateursZK.h"

namespace korvo {

bool DecrireLiens(const TDescriptionLiens& d, const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable(d.Table);
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  std::vector<std::string_view> colonnes;
  for (const auto& [colonne, fk, classe] : d.Colonnes) {
    if (d.Cardinaux)
      Colonne<TStructureChampCardinal>(t, colonne, d.NonNuls);
    else
      Colonne<TStructureChampReference>(t, colonne, d.NonNuls);
    colonnes.push_back(colonne);
  }
  t.SetContraintePK(d.Cle, {"IDENT"});
  for (const auto& [colonne, fk, classe] : d.Colonnes)
    t.AjouterContrainteFK(fk, colonne, DescriptionTable(tables, classe));
  if (d.Index)
    t.AjouterIndex(d.Index, true, d.IndexDernierSeul ? std::vector<std::string_view>{colonnes.back()} : colonnes);
  return true;
}

// ---- RelationDemandeReservationSousFamille ----

std::array<TLienStocke<TypeRelationDemandeReservationSousFamille, TypeNetRelationDemandeReservationSousFamille>, 2>
TNetRelationDemandeReservationSousFamille::Liens() {
  TBaseXiZK* b = BaseXiZK();
  return {{{&TypeNetRelationDemandeReservationSousFamille::IdentDemandeReservation,
            &TypeRelationDemandeReservationSousFamille::NumeroDemandeReservation, b->XiDemandeReservation},
           {&TypeNetRelationDemandeReservationSousFamille::IdentSousFamille,
            &TypeRelationDemandeReservationSousFamille::NumeroSousFamille, b->XiSousFamille}}};
}

bool TNetRelationDemandeReservationSousFamille::DecrireStructureSQL(const TDictionnaireStructures& tables,
                                                                    TStructureTable& t) {
  TDescriptionLiens d{"ZEK_REL_DEMANDERESSOUSFAMILLE",
                      "PK_ZEK_DEMRESFAMILLE",
                      {{"IDENTDEMANDERESERVATION", "FK_DEMRESFAMILLEDEMRES", "TXiDemandeReservation"},
                       {"IDENTSOUSFAMILLE", "FK_DEMRESFAMILLESOUSFAMILLE", "TXiSousFamille"}}};
  d.Index = "IX_ZEK_DEMRESFAMILLE";
  return DecrireLiens(d, tables, t);
}

// ---- RelationDevoirRessourcePeriodeNotation ----

std::array<TLienStocke<TypeRelationDevoirRessourcePeriodeNotation, TypeNetRelationDevoirRessourcePeriodeNotation>, 3>
TNetRelationDevoirRessourcePeriodeNotation::Liens() {
  TBaseXiZK* b = BaseXiZK();
  return {{{&TypeNetRelationDevoirRessourcePeriodeNotation::IdentDevoir,
            &TypeRelationDevoirRessourcePeriodeNotation::NumeroDevoir, b->XiDevoir},
           {&TypeNetRelationDevoirRessourcePeriodeNotation::IdentRessource,
            &TypeRelationDevoirRessourcePeriodeNotation::NumeroRessource, b->XiRessource},
           {&TypeNetRelationDevoirRessourcePeriodeNotation::IdentPeriodeNotation,
            &TypeRelationDevoirRessourcePeriodeNotation::NumeroPeriodeNotation, b->XiPeriodeNotation}}};
}

bool TNetRelationDevoirRessourcePeriodeNotation::DecrireStructureSQL(const TDictionnaireStructures& tables,
                                                                     TStructureTable& t) {
  TDescriptionLiens d{"ZEK_REL_DEVOIRRESSOURCEPERIODENOTATION",
                      "PK_ZEK_REL_DEVOIRRESPERIODE",
                      {{"IDENTDEVOIR", "FK_REL_DEVOIRRESPERIODEDEVOIR", "TXiDevoir"},
                       {"IDENTRESSOURCE", "FK_REL_DEVOIRRESPERIODERES", "TXiRessource"},
                       {"IDENTPERIODENOTATION", "FK_REL_DEVOIRRESPERIODEPERIODE", "TXiPeriodeNotation"}}};
  return DecrireLiens(d, tables, t);
}

// ---- RelationDocumentJoint ----

std::array<TLienStocke<TypeRelationDocumentJoint, TypeNetRelationDocumentJoint>, 2> TNetRelationDocumentJoint::Liens() {
  TBaseXiZK* b = BaseXiZK();
  return {{{&TypeNetRelationDocumentJoint::IdentProgrammeContenu, &TypeRelationDocumentJoint::NumeroProgrammeContenu,
            b->XiProgrammeContenu},
           {&TypeNetRelationDocumentJoint::IdentDocumentJoint, &TypeRelationDocumentJoint::NumeroDocumentJoint,
            b->XiDocumentJoint}}};
}

bool TNetRelationDocumentJoint::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  TDescriptionLiens d{"ZEK_REL_DOCUMENTJOINT",
                      "PK_ZEK_REL_DOCUMENTJOINT",
                      {{"IDENTPROGRAMMECONTENU", "FK_RELDOCJOINTPROGRCONT", "TXiProgrammeContenu"},
                       {"IDENTDOCUMENTJOINT", "FK_RELDOCJOINTDOCJOINT", "TXiDocumentJoint"}}};
  d.Index = "IX_ZEK_REL_DOCUMENTJOINT";
  return DecrireLiens(d, tables, t);
}

// ---- RelationLogisticienSalle ----

std::array<TLienStocke<TypeRelationLogisticienSalle, TypeNetRelationLogisticienSalle>, 2>
TNetRelationLogisticienSalle::Liens() {
  TBaseXiZK* b = BaseXiZK();
  return {{{&TypeNetRelationLogisticienSalle::IdentLogisticien, &TypeRelationLogisticienSalle::NumeroLogisticien,
            b->XiPersonnel},
           {&TypeNetRelationLogisticienSalle::IdentSalle, &TypeRelationLogisticienSalle::NumeroSalle, b->XiRessource}}};
}

bool TNetRelationLogisticienSalle::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  TDescriptionLiens d{"ZEK_REL_APPARITEURSALLE",
                      "PK_ZEK_APPARITEURSALLE",
                      {{"IDENTAPPARITEUR", "FK_REL_APPARITEURSALLEAPP", "TXiPersonnel"},
                       {"IDENTSALLE", "FK_REL_APPARITEURSALLESALLE", "TXiRessource"}}};
  d.NonNuls = false;
  return DecrireLiens(d, tables, t);
}

// ---- RelationMatieres ----

std::array<TLienStocke<TypeRelationMatieres, TypeNetRelationMatieres>, 2> TNetRelationMatieres::Liens() {
  TBaseXiZK* b = BaseXiZK();
  return {{{&TypeNetRelationMatieres::IdentMatiere1, &TypeRelationMatieres::NumeroMatiere1, b->XiMatiere},
           {&TypeNetRelationMatieres::IdentMatiere2, &TypeRelationMatieres::NumeroMatiere2, b->XiMatiere}}};
}

bool TNetRelationMatieres::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  TDescriptionLiens d{"ZEK_REL_MATIERES",
                      "PK_ZEK_REL_MATIERES",
                      {{"IDENTMATIERE1", "FK_REL_MATIERESMATIERE1", "TXiMatiere"},
                       {"IDENTMATIERE2", "FK_REL_MATIERESMATIERE2", "TXiMatiere"}}};
  d.Index = "IX_ZEK_REL_MATIERES";
  return DecrireLiens(d, tables, t);
}

// ---- RelationModeleCoursFamille ----

std::array<TLienStocke<TypeRelationModeleCoursFamille, TypeNetRelationModeleCoursFamille>, 2>
TNetRelationModeleCoursFamille::Liens() {
  TBaseXiZK* b = BaseXiZK();
  return {{{&TypeNetRelationModeleCoursFamille::IdentModeleCours, &TypeRelationModeleCoursFamille::NumeroModeleCours,
            b->XiModeleCours},
           {&TypeNetRelationModeleCoursFamille::IdentSousFamille, &TypeRelationModeleCoursFamille::NumeroSousFamille,
            b->XiSousFamille}}};
}

bool TNetRelationModeleCoursFamille::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  TDescriptionLiens d{"ZEK_REL_MODELECOURSFAMILLE",
                      "PK_ZEK_RELMODELECOURSFAMILLE",
                      {{"IDENTMODELECOURS", "FK_RELMODCOURSFAMMODELECOURS", "TXiModeleCours"},
                       {"IDENTSOUSFAMILLE", "FK_RELMODCOURSFAMSOUSFAMILLE", "TXiSousFamille"}}};
  return DecrireLiens(d, tables, t);
}

// ---- PanneauLumineuxRessource ----

std::array<TLienStocke<TypeRelationPanneauLumineuxRessource, TypeNetPanneauLumineuxRessource>, 2>
TNetPanneauLumineuxRessource::Liens() {
  TBaseXiZK* b = BaseXiZK();
  return {{{&TypeNetPanneauLumineuxRessource::IdentRessource, &TypeRelationPanneauLumineuxRessource::NumeroRessource,
            b->XiRessource},
           {&TypeNetPanneauLumineuxRessource::IdentPanneauLumineux,
            &TypeRelationPanneauLumineuxRessource::NumeroPanneauLumineux, b->XiPanneauLumineux}}};
}

// ---- RelationParenteCours ----

std::array<TLienStocke<TypeRelationParenteCours, TypeNetRelationParenteCours>, 2> TNetRelationParenteCours::Liens() {
  TBaseXiZK* b = BaseXiZK();
  return {{{&TypeNetRelationParenteCours::IdentCoursPere, &TypeRelationParenteCours::NumeroCoursPere, b->XiCours},
           {&TypeNetRelationParenteCours::IdentCoursFils, &TypeRelationParenteCours::NumeroCoursFils, b->XiCours}}};
}

bool TNetRelationParenteCours::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  TDescriptionLiens d{"ZEK_REL_PARENTECOURS",
                      "PK_ZEK_REL_PARENTECOURS",
                      {{"IDENTCOURSPERE", "FK_RELPARENTECOURSCOURSPERE", "TXiCours"},
                       {"IDENTCOURSFILS", "FK_RELPARENTECOURSCOURSFILS", "TXiCours"}}};
  d.Index = "IX_ZEK_REL_PARENTECOURS";
  d.IndexDernierSeul = true;
  return DecrireLiens(d, tables, t);
}

// ---- RelationProfesseurDiplome ----

std::array<TLienStocke<TypeRelationProfesseurDiplome, TypeNetRelationProfesseurDiplome>, 2>
TNetRelationProfesseurDiplome::Liens() {
  TBaseXiZK* b = BaseXiZK();
  return {{{&TypeNetRelationProfesseurDiplome::IdentNumeroProfesseur, &TypeRelationProfesseurDiplome::NumeroProfesseur,
            b->XiRessource},
           {&TypeNetRelationProfesseurDiplome::IdentNumeroDiplome, &TypeRelationProfesseurDiplome::NumeroDiplome,
            b->XiRessource}}};
}

bool TNetRelationProfesseurDiplome::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  TDescriptionLiens d{"ZEK_REL_PROFESSEURDIPLOME",
                      "PK_ZEK_REL_PROFESSEURDIPL",
                      {{"IDENTNUMEROPROFESSEUR", "FK_REL_PROFESSEURDIPLPROF", "TXiRessource"},
                       {"IDENTNUMERODIPLOME", "FK_REL_PROFESSEURDIPLEDIPL", "TXiRessource"}}};
  d.Index = "IX_ZEK_REL_PROFESSEURDIPL";
  return DecrireLiens(d, tables, t);
}

// ---- RelationRessourcePartition ----

std::array<TLienStocke<TypeRelationRessourcePartition, TypeNetRelationRessourcePartition>, 2>
TNetRelationRessourcePartition::Liens() {
  TBaseXiZK* b = BaseXiZK();
  return {{{&TypeNetRelationRessourcePartition::IdentRessource, &TypeRelationRessourcePartition::NumeroRessource,
            b->XiRessource},
           {&TypeNetRelationRessourcePartition::IdentPartition, &TypeRelationRessourcePartition::NumeroPartition,
            b->XiPartition}}};
}

bool TNetRelationRessourcePartition::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  TDescriptionLiens d{"ZEK_REL_RESSOURCEPARTITION",
                      "PK_ZEK_REL_RESSPARTITION",
                      {{"IDENTRESSOURCE", "FK_REL_RESSPARTITIONRESS", "TXiRessource"},
                       {"IDENTPARTITION", "FK_REL_RESSPARTITIONPART", "TXiPartition"}}};
  d.Index = "IX_ZEK_REL_RESSPARTITION";
  return DecrireLiens(d, tables, t);
}

// ---- RelationRessources ----

void LireRelationRessources(TBaseXiZK* base, uint32_t ident1, uint32_t ident2, TypeRelationRessources& a,
                            TRef<IResultat>& erreurs, TXiClientServeur_* source) {
  TXiRessource* ressources = base->XiRessource;
  a.NumeroRessource1 = IdentVersNumero(ressources, ident1, RegleObligatoire, erreurs, source);
  a.NumeroRessource2 = IdentVersNumero(ressources, ident2, RegleObligatoire, erreurs, source);
  if (const TypeRessource* r = a.NumeroRessource1 ? ressources->Contenu(a.NumeroRessource1) : nullptr) {
    a.GenreRessource1 = r->Genre;
    a.CodeRessource1 = r->Code;
    a.NomRessource1 = r->Nom;
  }
  if (const TypeRessource* r = a.NumeroRessource2 ? ressources->Contenu(a.NumeroRessource2) : nullptr) {
    a.GenreRessource2 = r->Genre;
    a.CodeRessource2 = r->Code;
    a.NomRessource2 = r->Nom;
  }
  a.EstExtrait = false;
  a.EstVisualisable = true;
}

void TNetRelationRessources::NetVersArticle(const TypeNetRelationRessources& net, TypeRelationRessources& a,
                                            TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  LireRelationRessources(BaseXiZK(), net.IdentRessource1, net.IdentRessource2, a, erreurs, Table());
}

void TNetRelationRessources::ArticleVersNet(const TypeRelationRessources& a, TypeNetRelationRessources& net,
                                            TRef<IResultat>& erreurs) {
  net.Ident = a.Ident;
  net.IdentRessource1 = Ecrire(BaseXiZK()->XiRessource, a.NumeroRessource1, RegleObligatoire, erreurs);
  net.IdentRessource2 = Ecrire(BaseXiZK()->XiRessource, a.NumeroRessource2, RegleObligatoire, erreurs);
}

void TNetRelationRessourcesAvant10_0_0::NetVersArticle(const TypeNetRelationRessourcesAvant10_0_0& net,
                                                       TypeRelationRessources& a, TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  LireRelationRessources(BaseXiZK(), net.IdentRessource1, net.IdentRessource2, a, erreurs, Table());
}

bool TNetRelationRessources::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  TDescriptionLiens d{"ZEK_REL_RESSOURCES",
                      "PK_ZEK_REL_RESSOURCES",
                      {{"IDENTRESSOURCE1", "FK_REL_RESSOURCESRESS1", "TXiRessource"},
                       {"IDENTRESSOURCE2", "FK_REL_RESSOURCESRESS2", "TXiRessource"}}};
  d.Index = "IX_ZEK_REL_RESSOURCES";
  return DecrireLiens(d, tables, t);
}

// ---- RelationServiceNotation ----

std::array<TLienStocke<TypeRelationServicesNotation, TypeNetRelationServiceNotation>, 2>
TNetRelationServiceNotation::Liens() {
  TBaseXiZK* b = BaseXiZK();
  return {
      {{&TypeNetRelationServiceNotation::IdentPere, &TypeRelationServicesNotation::NumeroPere, b->XiServiceNotation},
       {&TypeNetRelationServiceNotation::IdentFils, &TypeRelationServicesNotation::NumeroFils, b->XiServiceNotation}}};
}

bool TNetRelationServiceNotation::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  TDescriptionLiens d{"ZEK_REL_ServiceNotation",
                      "PK_ZEK_REL_ServiceNotation",
                      {{"IDENTPERE", "FK_REL_ServiceNotPere", "TXiServiceNotation"},
                       {"IDENTFILS", "FK_REL_ServiceNotFils", "TXiServiceNotation"}}};
  return DecrireLiens(d, tables, t);
}

// ---- RelationStageAvantageEnNature ----

std::array<TLienStocke<TypeRelationStageAvantageEnNature, TypeNetRelationStageAvantageEnNature>, 2>
TNetRelationStageAvantageEnNature::Liens() {
  TBaseXiZK* b = BaseXiZK();
  return {
      {{&TypeNetRelationStageAvantageEnNature::IdentStage, &TypeRelationStageAvantageEnNature::NumeroStage, b->XiStage},
       {&TypeNetRelationStageAvantageEnNature::IdentAvantageEnNature,
        &TypeRelationStageAvantageEnNature::NumeroAvantageEnNature, b->XiAvantageEnNature}}};
}

bool TNetRelationStageAvantageEnNature::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  TDescriptionLiens d{"ZEK_Rel_StageAvantageEnNature",
                      "PK_ZEK_Rel_StageAvantageNature",
                      {{"IDENTSTAGE", "FK_Rel_Stage", "TXiStage"},
                       {"IDENTAVENATGEENNATURE", "FK_Rel_AvantageEnNature", "TXiAvantageEnNature"}}};
  d.Cardinaux = true;
  return DecrireLiens(d, tables, t);
}

// ---- Instanciators ----

TNetXi* TInstanciateurRelationDemandeReservationSousFamille::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetRelationDemandeReservationSousFamille>(
                    base->XiRelationDemandeReservationSousFamille, {7, 0, 0, 0}, "DEMRESERVATIONFAMILLE")
              : nullptr;
}

TNetXi* TInstanciateurRelationDevoirRessourcePeriodeNotation::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetRelationDevoirRessourcePeriodeNotation>(
                    base->XiRelationDevoirRessourcePeriodeNotation, {11, 0, 0, 0},
                    "RELATIONDEVOIRRESSOURCEPERIODENOTATION")
              : nullptr;
}

TNetXi* TInstanciateurRelationDocumentJoint::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetRelationDocumentJoint>(base->XiRelationDocumentJoint, {7, 0, 0, 0}, "RDJ")
              : nullptr;
}

TNetXi* TInstanciateurRelationLogisticienSalle::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetRelationLogisticienSalle>(base->XiRelationLogisticienSalle, {10, 0, 0, 0},
                                                                     "RELATIONLOGISTICIENSALLE")
              : nullptr;
}

TNetXi* TInstanciateurRelationMatieres::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetRelationMatieres>(base->XiRelationMatieres, {}, "RELATIONMATIERE") : nullptr;
}

TNetXi* TInstanciateurRelationModeleCoursFamille::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetRelationModeleCoursFamille>(base->XiRelationModeleCoursFamille, {8, 0, 0, 0},
                                                                       "RELATIONMODELECOURSFAMILLE")
              : nullptr;
}

TNetXi* TInstanciateurRelationPanneauLumineuxRessource::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetPanneauLumineuxRessource>(base->XiRelationPanneauLumineuxRessource,
                                                                     {11, 0, 0, 0}, "PANNEAULUMINEUXRESSOURCE")
              : nullptr;
}

TNetXi* TInstanciateurRelationParenteCours::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetRelationParenteCours>(base->XiRelationParenteCours, {},
                                                                 "RELATIONPARENTECOURS")
              : nullptr;
}

TNetXi* TInstanciateurRelationProfesseurDiplome::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetRelationProfesseurDiplome>(base->XiRelationProfesseurDiplome, {7, 0, 0, 0},
                                                                      "RELPROFDIPLOME")
              : nullptr;
}

TNetXi* TInstanciateurRelationRessourcePartition::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetRelationRessourcePartition>(base->XiRelationRessourcePartition, {8, 0, 0, 0},
                                                                       "RELATIONRESSOURCEPARTITION")
              : nullptr;
}

TNetXi* TInstanciateurRelationRessources::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetRelationRessources, TAncienneStructure<TNetRelationRessourcesAvant10_0_0, 10, 0, 0>>(
      netBase, base->XiRelationRessources, {}, "RELATIONRESSOURCES");
}

TNetXi* TInstanciateurRelationServicesNotation::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetRelationServiceNotation>(base->XiRelationServicesNotation, {11, 0, 0, 0},
                                                                    "RELATIONSERVICENOTATION")
              : nullptr;
}

TNetXi* TInstanciateurRelationStageAvantageEnNature::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetRelationStageAvantageEnNature>(
                    base->XiRelationStageAvantageEnNature, {11, 0, 0, 0}, "RELATIONSTAGEAVANTAGEENNATURE")
              : nullptr;
}

}  // namespace korvo
