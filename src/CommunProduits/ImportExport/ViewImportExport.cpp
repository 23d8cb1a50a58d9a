#include "CommunProduits/ImportExport/ViewImportExport.h"

#include <algorithm>
#include <utility>

#include "Librairies/LibrairiesKorvo/Chaine.h"

namespace korvo {

KORVO_RS(ViewImportExport, TableExportRequise, "La vue d'export demande une table d'export");
KORVO_RS(ViewImportExport, AucuneTableCourante, "Aucune table n'est choisie");

const TEncodage& EncodageDeFichier(TypeEncodageFichier AEncodage) {
  switch (AEncodage) {
    case TypeEncodageFichier::TEF_Utf8:
      return TEncodage::UTF8AvecBom();
    case TypeEncodageFichier::TEF_ANSI:
      return TEncodage::Ansi();
    default:
      return TEncodage::Unicode();
  }
}

namespace {

// The sub-tree of that key, created when absent.
TProprietes& SousArbre(TProprietes& AProprietes, const std::string& ACle) {
  TProprietes* sous = AProprietes.Get(ACle, static_cast<TProprietes*>(nullptr));
  if (!sous) {
    AProprietes.Affecter(ACle, TypeValeurProp(std::make_unique<TProprietes>()));
    sous = AProprietes.Get(ACle, static_cast<TProprietes*>(nullptr));
  }
  return *sous;
}

std::string TexteRessource(const TChaineRessource* AChaine) { return AChaine ? LireChaine(*AChaine) : std::string(); }

TListeViewImportExportChamps VersChamps(const std::vector<TypeViewImportExportPRS>& AChamps) {
  TListeViewImportExportChamps champs;
  champs.reserve(AChamps.size());
  for (const TypeViewImportExportPRS& c : AChamps)
    champs.push_back({c.NomRef, TexteRessource(c.NomAffichage), c.TailleFixe});
  return champs;
}

}  // namespace

// ---- Source settings

int32_t TViewImportSource::GetNbChampsSources() const { return FSource ? FSource->GetNbChampsSources() : 0; }

std::string TViewImportSource::GetChampSource(int32_t AIndex) const {
  return FSource ? FSource->GetChampSource(AIndex) : std::string();
}

int32_t TViewImportSource::IndexDuChamp(const std::string& AChampSource) const {
  if (!FSource) return -1;
  const std::vector<std::string>& champs = FSource->ChampsSource();
  for (size_t i = 0; i < champs.size(); ++i)
    if (EgalesSansCasse(champs[i], AChampSource)) return static_cast<int32_t>(i);
  return -1;
}

// ---- Table view

TViewImportExportTable::TViewImportExportTable(std::string ALibelle, const TImportExportClass& AClasse,
                                               const TListeViewImportExportChamps& AChamps,
                                               const std::vector<TypeViewImportExportChampCategorie>& ACategories)
    : FTable(AClasse()), FLibelle(std::move(ALibelle)) {
  AjouterChamps(AChamps);
  for (const TypeViewImportExportChampCategorie& c : ACategories) {
    if (!c.Categorie) continue;
    if (TypeViewImportExportChampComplet* offert = Offert(FTable->GetPathChampParNomRef(c.NomRef)))
      offert->Categories.push_back(LireChaine(*c.Categorie));
  }
  AppliquerGroupes(AChamps);
}

const TypeViewImportExportChampComplet* TViewImportExportTable::Offert(const std::string& APath) const {
  if (APath.empty()) return nullptr;
  for (const TypeViewImportExportChampComplet& c : FListeViewChamps)
    if (c.NomRef == APath) return &c;
  return nullptr;
}

TypeViewImportExportChampComplet* TViewImportExportTable::Offert(const std::string& APath) {
  return const_cast<TypeViewImportExportChampComplet*>(std::as_const(*this).Offert(APath));
}

void TViewImportExportTable::AjouterOffert(const std::string& APath, std::string ALibelle, int32_t ATaille) {
  FListeViewChamps.push_back({APath, {}, std::move(ALibelle), ATaille});
  FChampsDisponibles.push_back(APath);
}

void TViewImportExportTable::AjouterChamps(const TListeViewImportExportChamps& AChamps) {
  for (const TypeViewImportExportChamp& c : AChamps) {
    if (c.NomAffichage.empty() || c.TailleFixe <= 0) continue;
    const std::string path = FTable->GetPathChampParNomRef(c.NomRef);
    if (path.empty() || Offert(path)) continue;
    AjouterOffert(path, c.NomAffichage, c.TailleFixe);
  }
}

void TViewImportExportTable::AjouterChamps(const std::vector<TypeViewImportExportPRS>& AChamps) {
  for (const TypeViewImportExportPRS& c : AChamps) {
    const std::string path = FTable->GetPathChampParNomRef(c.NomRef);
    if (path.empty() || Offert(path)) continue;
    AjouterOffert(path, TexteRessource(c.NomAffichage), c.TailleFixe);
  }
}

void TViewImportExportTable::AppliquerGroupes(const TListeViewImportExportChamps& AChamps) {
  auto entree = [&AChamps](const std::string& ANom) -> const TypeViewImportExportChamp* {
    for (const TypeViewImportExportChamp& c : AChamps)
      if (c.NomRef == ANom) return &c;
    return nullptr;
  };
  std::vector<std::string> pile;
  auto recevoir = [this, &pile](TChampImportExport* AChamp, bool AExigeTaille) {
    TypeViewImportExportChampComplet* offert = Offert(AChamp->GetPath());
    if (pile.empty() || !offert || (AExigeTaille && offert->TailleFixe < 1)) return;
    offert->Categories.insert(offert->Categories.end(), pile.begin(), pile.end());
  };
  std::function<void(TChampImportExport*)> parcourir = [&](TChampImportExport* AComposite) {
    for (TChampImportExport* sous : AComposite->GetListeSousChamps()) {
      if (!sous->EstComposite()) {
        recevoir(sous, false);
        continue;
      }
      recevoir(sous, true);
      const TypeViewImportExportChamp* e = entree(sous->Nom());
      if (!e) continue;
      const bool empile = !e->NomAffichage.empty();
      if (empile) pile.push_back(e->NomAffichage);
      parcourir(sous);
      if (empile) pile.pop_back();
    }
  };
  for (int32_t i = 0; i < FTable->GetNbChamps(); ++i) {
    TChampImportExport* composite = FTable->GetChamp(i);
    if (!composite->EstComposite()) continue;
    const TypeViewImportExportChamp* e = entree(composite->GetPath());
    if (!e) continue;
    pile.clear();
    if (!e->NomAffichage.empty()) pile.push_back(e->NomAffichage);
    parcourir(composite);
  }
}

void TViewImportExportTable::SupprimerLesDerniersChamps(int32_t ANbChamps) {
  for (int32_t i = 0; i < ANbChamps && !FListeViewChamps.empty(); ++i) {
    std::erase(FChampsDisponibles, FListeViewChamps.back().NomRef);
    std::erase(FChampsAExporter, FListeViewChamps.back().NomRef);
    FListeViewChamps.pop_back();
  }
}

std::string TViewImportExportTable::GetNomChampParPosition(int32_t APosition) const {
  if (APosition < 0 || APosition >= GetNombreChamps()) return {};
  return FChampsDisponibles[static_cast<size_t>(APosition)];
}

int32_t TViewImportExportTable::GetPositionChampParNom(const std::string& ANomChamp) const {
  auto it = std::find(FChampsDisponibles.begin(), FChampsDisponibles.end(), ANomChamp);
  return it == FChampsDisponibles.end() ? -1 : static_cast<int32_t>(it - FChampsDisponibles.begin());
}

std::string TViewImportExportTable::GetLibelleChampParNom(const std::string& ANomChamp, bool AAvecCategorie) const {
  const TypeViewImportExportChampComplet* offert = Offert(ANomChamp);
  if (!offert) return {};
  if (!AAvecCategorie || offert->Categories.empty()) return offert->NomAffichage;
  std::string libelle;
  for (const std::string& categorie : offert->Categories) libelle += categorie + " - ";
  return libelle + offert->NomAffichage;
}

std::string TViewImportExportTable::GetLibelleChampParPosition(int32_t APosition, bool AAvecCategorie) const {
  return GetLibelleChampParNom(GetNomChampParPosition(APosition), AAvecCategorie);
}

std::vector<std::string> TViewImportExportTable::GetCategoriesChampParPosition(int32_t APosition) const {
  const TypeViewImportExportChampComplet* offert = Offert(GetNomChampParPosition(APosition));
  return offert ? offert->Categories : std::vector<std::string>();
}

void TViewImportExportTable::Exchange(int32_t AOrig, int32_t ADestin) {
  const int32_t n = GetNombreChamps();
  if (AOrig < 0 || AOrig >= n || ADestin < 0 || ADestin >= n) return;
  const int32_t eo = GetPositionExportParNom(FChampsDisponibles[static_cast<size_t>(AOrig)]);
  const int32_t ed = GetPositionExportParNom(FChampsDisponibles[static_cast<size_t>(ADestin)]);
  std::swap(FChampsDisponibles[static_cast<size_t>(AOrig)], FChampsDisponibles[static_cast<size_t>(ADestin)]);
  if (eo >= 0 && ed >= 0)
    std::swap(FChampsAExporter[static_cast<size_t>(eo)], FChampsAExporter[static_cast<size_t>(ed)]);
}

void TViewImportExportTable::SetExportChampParPosition(int32_t APosition) {
  if (APosition < 0 || APosition >= GetNombreChamps()) return;
  const std::string& path = FChampsDisponibles[static_cast<size_t>(APosition)];
  if (GetPositionExportParNom(path) >= 0) return;
  int32_t apres = -1;
  for (size_t k = 0; k < FChampsAExporter.size(); ++k)
    if (GetPositionChampParNom(FChampsAExporter[k]) < APosition) apres = static_cast<int32_t>(k);
  if (apres < 0)
    FChampsAExporter.push_back(path);
  else
    FChampsAExporter.insert(FChampsAExporter.begin() + apres + 1, path);
}

void TViewImportExportTable::SetExportChampParNom(const std::string& ANom) {
  SetExportChampParPosition(GetPositionChampParNom(ANom));
}

void TViewImportExportTable::SetChoixTous(bool AEstAExporter) {
  FChampsAExporter.clear();
  if (AEstAExporter) FChampsAExporter = FChampsDisponibles;
}

void TViewImportExportTable::SetChoixTousSauf(const std::vector<std::string>& ASauf) {
  FChampsAExporter.clear();
  for (const std::string& path : FChampsDisponibles)
    if (std::find(ASauf.begin(), ASauf.end(), path) == ASauf.end()) FChampsAExporter.push_back(path);
}

int32_t TViewImportExportTable::GetPositionExportParNom(const std::string& ANom) const {
  auto it = std::find(FChampsAExporter.begin(), FChampsAExporter.end(), ANom);
  return it == FChampsAExporter.end() ? -1 : static_cast<int32_t>(it - FChampsAExporter.begin());
}

std::string TViewImportExportTable::GetNomChampParPositionExport(int32_t APosition) const {
  if (APosition < 0 || APosition >= GetNombreChampsAExporter()) return {};
  return FChampsAExporter[static_cast<size_t>(APosition)];
}

void TViewImportExportTable::ExchangeExport(int32_t AOrig, int32_t ADestin) {
  const int32_t n = GetNombreChampsAExporter();
  if (AOrig < 0 || AOrig >= n || ADestin < 0 || ADestin >= n) return;
  const std::string champ = FChampsAExporter[static_cast<size_t>(AOrig)];
  const int32_t positionDestin = GetPositionChampParNom(FChampsAExporter[static_cast<size_t>(ADestin)]);
  FChampsAExporter.erase(FChampsAExporter.begin() + AOrig);
  FChampsAExporter.insert(FChampsAExporter.begin() + ADestin, champ);
  const int32_t positionOrig = GetPositionChampParNom(champ);
  if (positionOrig < 0 || positionDestin < 0) return;
  FChampsDisponibles.erase(FChampsDisponibles.begin() + positionOrig);
  FChampsDisponibles.insert(FChampsDisponibles.begin() + positionDestin, champ);
}

void TViewImportExportTable::SetNotExportChampParPositionExport(int32_t APosition) {
  if (APosition < 0 || APosition >= GetNombreChampsAExporter()) return;
  FChampsAExporter.erase(FChampsAExporter.begin() + APosition);
}

std::unique_ptr<TCorrespondanceExport> TViewImportExportTable::CreerCorrespondanceExport() {
  auto* table = dynamic_cast<TExport*>(FTable.get());
  if (!table) throw EExceptionImportExport(LireChaine(ViewImportExport_RS_TableExportRequise));
  auto corresp = std::make_unique<TCorrespondanceExport>(FLibelle);
  for (const std::string& path : FChampsAExporter) corresp->AjouterChampAExporter(table->GetChampParPath(path));
  return corresp;
}

bool TViewImportExportTable::MemoriserOrdreDesChamps() const {
  return FTable ? FTable->AvecOrdreDesChampsIndifferent() : true;
}

// ---- Base view

void TViewImportExportBase::Construire() {
  FPositionCourante = -1;
  FViewTable.reset();
  FListeDescTable.clear();
  DeclarerTables();
}

void TViewImportExportBase::SetTableActive(int32_t APosition) {
  if (APosition < 0 || APosition >= GetNombreTables()) return;
  FViewTable.reset();
  FPositionCourante = -1;
  const TypeDescriptionTable& d = FListeDescTable[static_cast<size_t>(APosition)];
  FViewTable = std::make_unique<TViewImportExportTable>(d.Libelle, d.IETable, d.Champs, d.Categories);
  FPositionCourante = APosition;
}

void TViewImportExportBase::AjouterTable(const std::string& ANomRef, const std::string& ALibelle,
                                         const TImportExportClass& AClasse,
                                         const std::vector<TypeViewImportExportPRS>& AChamps,
                                         const std::string& ANomFic) {
  AjouterTable(ANomRef, ALibelle, AClasse, VersChamps(AChamps), {}, ANomFic);
}

void TViewImportExportBase::AjouterTable(const std::string& ANomRef, const std::string& ALibelle,
                                         const TImportExportClass& AClasse,
                                         const std::vector<TypeViewImportExportPRS>& AChamps,
                                         const std::vector<TypeViewImportExportChampCategorie>& ACategories,
                                         const std::string& ANomFic) {
  AjouterTable(ANomRef, ALibelle, AClasse, VersChamps(AChamps), ACategories, ANomFic);
}

void TViewImportExportBase::AjouterTable(const std::string& ANomRef, const std::string& ALibelle,
                                         const TImportExportClass& AClasse, const TListeViewImportExportChamps& AChamps,
                                         const std::string& ANomFic) {
  AjouterTable(ANomRef, ALibelle, AClasse, AChamps, {}, ANomFic);
}

void TViewImportExportBase::AjouterTable(const std::string& ANomRef, const std::string& ALibelle,
                                         const TImportExportClass& AClasse, const TListeViewImportExportChamps& AChamps,
                                         const std::vector<TypeViewImportExportChampCategorie>& ACategories,
                                         const std::string& ANomFic) {
  FListeDescTable.push_back({ANomRef, ALibelle, AClasse, AChamps, ACategories, ANomFic});
}

std::string TViewImportExportBase::GetLibelleTableParPosition(int32_t APosition) const {
  if (APosition < 0 || APosition >= GetNombreTables()) return {};
  return FListeDescTable[static_cast<size_t>(APosition)].Libelle;
}

std::string TViewImportExportBase::GetNomFichierTableCourante() const {
  if (FPositionCourante < 0) return {};
  return FListeDescTable[static_cast<size_t>(FPositionCourante)].NomFic;
}

std::string TViewImportExportBase::GetNomRefTableCourante() const {
  if (FPositionCourante < 0) return {};
  return FListeDescTable[static_cast<size_t>(FPositionCourante)].NomRef;
}

int32_t TViewImportExportBase::GetPositionParNomRefTable(const std::string& ALibelle) const {
  for (size_t i = 0; i < FListeDescTable.size(); ++i)
    if (FListeDescTable[i].NomRef == ALibelle) return static_cast<int32_t>(i);
  return -1;
}

// ---- Export view

void TViewExportBase::SetNombreDeLignes(bool AToutes) {
  if (auto* table = dynamic_cast<TExport*>(Table())) table->SetNombreTuple(AToutes ? -1 : 10);
}

std::unique_ptr<TCorrespondanceExport> TViewExportBase::CreerCorrespondanceExport() {
  return FViewTable ? FViewTable->CreerCorrespondanceExport() : nullptr;
}

void TViewExportBase::EcrireOptions(TProprietes& AProprietes) {
  if (!FViewTable) return;
  TProprietes& sous = SousArbre(AProprietes, GetNomRefTableCourante());
  sous.Affecter("DernierFichier", TypeValeurProp(FViewTable->NomFichier()));
  const bool ordre = FViewTable->MemoriserOrdreDesChamps();
  const std::vector<std::string> champs = FViewTable->ListeChamps();
  for (size_t i = 0; i < champs.size(); ++i) {
    if (ordre) sous.Affecter(champs[i], TypeValeurProp(static_cast<int32_t>(i + 1)));
    sous.Affecter("Exporter_" + champs[i], TypeValeurProp(FViewTable->GetPositionExportParNom(champs[i]) >= 0));
  }
}

void TViewExportBase::LireOptions(const TProprietes& AProprietes) {
  if (!FViewTable) throw EExceptionImportExport(LireChaine(ViewImportExport_RS_AucuneTableCourante));
  TViewImportExportTable& vue = *FViewTable;
  if (const TProprietes* sous = AProprietes.Get(GetNomRefTableCourante(), static_cast<TProprietes*>(nullptr))) {
    if (sous->ProprieteExiste("DernierFichier")) vue.SetNomFichier(sous->Get("DernierFichier", std::string()));
    vue.SetChoixTous(false);
    const bool ordre = vue.MemoriserOrdreDesChamps();
    const std::vector<std::string> champs = vue.ListeChamps();
    const int32_t n = static_cast<int32_t>(champs.size());
    for (const std::string& path : champs) {
      if (ordre) {
        const int32_t p = sous->Get(path, int32_t{0});
        const int32_t courante = vue.GetPositionChampParNom(path);
        if (p >= 1 && p <= n && p != courante + 1) vue.Exchange(courante, p - 1);
      }
      if (sous->Get("Exporter_" + path, false)) vue.SetExportChampParNom(path);
    }
  }
  if (vue.GetNombreChampsAExporter() == 0) {
    SetFormatTableVide(true);
    auto* table = dynamic_cast<TExport*>(vue.Table());
    vue.SetChoixTousSauf(table ? table->ChampsANePasSelectionnerAutomatiquement() : std::vector<std::string>());
  } else {
    SetFormatTableVide(false);
  }
}

// ---- Import view

void TViewImportBase::LireOptions(const TProprietes& AProprietes, TCorrespondanceImport* ACorresp) {
  if (!FViewTable) return;
  const TProprietes* sous = AProprietes.Get(GetNomRefTableCourante(), static_cast<TProprietes*>(nullptr));
  if (!sous) {
    if (ACorresp) ACorresp->Vider();
    return;
  }
  if (sous->ProprieteExiste("DernierFichier.Nom"))
    FViewTable->SetNomFichier(sous->Get("DernierFichier.Nom", std::string()));
  if (ACorresp) FViewTable->Table()->ChargerCorrespondance(*ACorresp, *sous);
}

void TViewImportBase::EcrireOptions(TProprietes& AProprietes, const TCorrespondanceImport* ACorresp) {
  if (!FViewTable) throw EExceptionImportExport(LireChaine(ViewImportExport_RS_AucuneTableCourante));
  TProprietes& sous = SousArbre(AProprietes, GetNomRefTableCourante());
  sous.Vider();
  sous.Affecter("DernierFichier.Nom", TypeValeurProp(FViewTable->NomFichier()));
  if (ACorresp) ACorresp->Sauvegarder(sous);
}

// ---- Export target settings

void TViewExportCible::LireOptions(const TProprietes& AProprietes) {
  const int32_t type = AProprietes.Get("TYPECIBLE", int32_t{1});
  FTypeCible = static_cast<TypeCibleExport>(type >= 0 && type <= 5 ? type : 1);
  FAvecEntete = AProprietes.Get("AVECENTETE", true);
  FSeparateur = static_cast<char16_t>(AProprietes.Get("SEPARATEUR", int32_t{9}));
  const int32_t encodage = AProprietes.Get("ENCODAGE", int32_t{1});
  FEncodage = static_cast<TypeEncodageFichier>(encodage >= 0 && encodage <= 2 ? encodage : 1);
  if (TOptionsFormatImportExport* options = OptionsFormat()) options->LireOptions(AProprietes);
}

void TViewExportCible::EcrireOptions(TProprietes& AProprietes) const {
  AProprietes.Affecter("TYPECIBLE", TypeValeurProp(static_cast<int32_t>(FTypeCible)));
  AProprietes.Affecter("AVECENTETE", TypeValeurProp(FAvecEntete));
  AProprietes.Affecter("SEPARATEUR", TypeValeurProp(static_cast<int32_t>(FSeparateur)));
  AProprietes.Affecter("ENCODAGE", TypeValeurProp(static_cast<int32_t>(FEncodage)));
  if (const TOptionsFormatImportExport* options = OptionsFormat()) options->EcrireOptions(AProprietes);
}

}  // namespace korvo
