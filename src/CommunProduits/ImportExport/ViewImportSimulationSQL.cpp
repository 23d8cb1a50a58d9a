#include "CommunProduits/ImportExport/ViewImportSimulationSQL.h"

#include <set>

#include "CommunProduits/ImportExport/ChaineConnexionSQL.h"
#include "CommunProduits/ImportExport/ImportExport.h"

namespace korvo {

namespace {

constexpr const char* CleConnexion = "CONNEXION";
constexpr const char* CleRequetes = "REQUETES";

// The sub-tree of that name, null when absent or of another kind (a saved file may hold anything).
const TProprietes* SousArbreSimulation(const TProprietes& AProprietes, const std::string& ANom) {
  try {
    return AProprietes.Get(ANom, static_cast<TProprietes*>(nullptr));
  } catch (const EExceptionPropriete&) {
    return nullptr;
  }
}

std::string Texte(const TProprietes& AProprietes, const std::string& ANom) {
  try {
    return AProprietes.Get(ANom, std::string());
  } catch (const EExceptionPropriete&) {
    return {};
  }
}

TProprietes& AssurerRequetes(TProprietes& AProprietes) {
  if (const TProprietes* requetes = SousArbreSimulation(AProprietes, CleRequetes))
    return *const_cast<TProprietes*>(requetes);
  AProprietes.Supprimer(CleRequetes, false);
  AProprietes.Affecter(CleRequetes, TypeValeurProp(std::make_unique<TProprietes>()));
  return *AProprietes.Get(CleRequetes, static_cast<TProprietes*>(nullptr));
}

}  // namespace

TViewImportSimulationSQL::TViewImportSimulationSQL() : TViewImportSimulation(TypeSourceImport::tsiSQL) {
  FViewSource = std::make_unique<TViewSourceImportSQL>();
  SetOptionsFormat(std::make_unique<TOptionsFormatImportExport>());
}

std::unique_ptr<TSourceImport> TViewImportSimulationSQL::InitSourceImport(bool AEnSimulation) {
  TViewSourceImportSQL* vue = ViewSourceSQL();
  auto source = std::make_unique<TSourceImportSQL>(vue->ConnectionString(), vue->RequeteSQL(), OptionsFormat());
  source->SetNombreLignes(AEnSimulation ? vue->NombreLignesASimuler() : -1);
  vue->SetSource(source.get());
  return source;
}

void TViewImportSimulationSQL::LireOptions(const TProprietes& AProprietes) {
  TViewImportSimulation::LireOptions(AProprietes);
  ViewSourceSQL()->SetConnectionString(Texte(AProprietes, CleConnexion));
}

void TViewImportSimulationSQL::EcrireOptions(TProprietes& AProprietes) const {
  AProprietes.Affecter(CleConnexion, TypeValeurProp(TChaineConnexionSQL::Sceller(ViewSourceSQL()->ConnectionString())));
  TViewImportSimulation::EcrireOptions(AProprietes);
}

void TViewImportSimulationSQL::LireOptionsTable(const TProprietes& AProprietes, const std::string& ANomRefTable) {
  TViewSourceImportSQL* vue = ViewSourceSQL();
  const TProprietes* requetes = SousArbreSimulation(AProprietes, CleRequetes);
  vue->SetRequeteSQL(requetes ? Texte(*requetes, "REQ_" + ANomRefTable) : std::string());
  TSourceImportSQL* source = vue->SourceSQL();
  const TProprietes* table = ANomRefTable.empty() ? nullptr : SousArbreSimulation(AProprietes, ANomRefTable);
  if (!source || !table) return;
  std::set<std::string> noms;
  for (int32_t i = 0; i < table->NbProprietes(); ++i) {
    std::string nom;
    TypeValeurProp valeur;
    table->GetPropNumero(i, nom, valeur);
    noms.insert(NomDePropriete(nom));
  }
  std::vector<std::string> choisis;
  for (const TypeChampSelection& offert : source->TousChampsSource())
    if (noms.count(offert.Champs)) choisis.push_back(offert.Champs);
  if (choisis.empty() && !source->TousChampsSource().empty()) choisis.push_back(source->TousChampsSource()[0].Champs);
  source->SetListeChamps(choisis);
}

void TViewImportSimulationSQL::EcrireOptionsTable(TProprietes& AProprietes, const std::string& ANomRefTable) const {
  AssurerRequetes(AProprietes).Affecter("REQ_" + ANomRefTable, TypeValeurProp(ViewSourceSQL()->RequeteSQL()));
}

}  // namespace korvo
