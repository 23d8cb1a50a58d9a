// The test-only service of a served test base: a digest of its tables (those the generated planning fills, the
// import reports and sources, the external files) and of its parameter blocks (time, archiving, backups), answered
// to clients like any planning service.
#pragma once

#include <cstdint>
#include <string>

#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/ParametresZK_Archivage.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/schema/ParametresZK_SauvegardeMonoposte.h"
#include "planning/schema/TableCP_Imports.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/services/GuidsServices.h"
#include "planning/services/ServiceZK.h"

namespace korvo::tests {

class IServiceEmpreinteBase : public virtual IInterface {
  KORVO_INTERFACE(IServiceEmpreinteBase, guids::IServiceEmpreinteBase)
 public:
  virtual uint64_t Empreinte() = 0;
};
KORVO_INVOCABLE(IServiceEmpreinteBase, (Empreinte));

class TServiceEmpreinteBase : public TServiceZK, public virtual IServiceEmpreinteBase {
  KORVO_CLASSE(TServiceEmpreinteBase, TServiceZK)
  KORVO_INTERFACES(TServiceZK, IServiceEmpreinteBase)
 public:
  using TServiceZK::TServiceZK;
  uint64_t Empreinte() override {
    TBaseXiZK& base = *BaseZK();
    std::string texte = std::to_string(EmpreintePlanning(base));
    auto ajouter = [&](const auto& valeur) {
      if constexpr (std::is_same_v<std::decay_t<decltype(valeur)>, std::string>)
        texte += valeur;
      else if constexpr (std::is_same_v<std::decay_t<decltype(valeur)>, TDateTime>)
        texte += std::to_string(valeur.Valeur());
      else
        texte += std::to_string(valeur);
      texte += '|';
    };
    const TypeParametresArchivage& a = base.ParametresArchivage->Valeurs();
    for (const TypeParametresSauvegarde* s :
         {&base.ParametresSauvegarde->Valeurs(), &base.ParametresSauvegardeMonoposte->Valeurs()}) {
      ajouter(s->SauvegardeActive), ajouter(s->FrequenceSauvegarde), ajouter(s->RepertoireSauvegarde);
      ajouter(s->CompteurDerniereSauvegarde), ajouter(s->DateDerniereSauvegarde);
    }
    ajouter(a.ArchivageActif), ajouter(a.OptionsArchivage), ajouter(a.HeureArchivage), ajouter(a.NombreArchivesMax);
    ajouter(a.RepertoireArchivage), ajouter(a.DateProchainArchivage), ajouter(a.AvecPhoto), ajouter(a.AvecDocJoint);
    ajouter(a.AvecLettreType);
    for (uint32_t n : base.XiRapportDImport->Numeros()) {
      const TypeRapportDImport& r = *base.XiRapportDImport->Contenu(n);
      ajouter(r.Ident), ajouter(r.Libelle), ajouter(r.Date), ajouter(r.Createur), ajouter(r.NumeroFichierExterne);
    }
    for (uint32_t n : base.XiSourceImportAuto->Numeros()) {
      const TypeSourceImportAuto& s = *base.XiSourceImportAuto->Contenu(n);
      ajouter(s.Ident), ajouter(s.TypeDonnees), ajouter(s.DateDImport), ajouter(s.SansErreur);
    }
    for (uint32_t n : base.XiFichierExterne->Numeros()) {
      const TypeFichierExterne& f = *base.XiFichierExterne->Contenu(n);
      ajouter(f.Ident), ajouter(f.Genre), ajouter(f.CheminRelatif), ajouter(f.Taille), ajouter(f.Checksum);
    }
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : texte) h = (h ^ c) * 1099511628211ull;
    return h;
  }

 protected:
  void DefinirProxies() override { RecenserProxy<IServiceEmpreinteBase>(this, MasqueClientsPlanning); }
};

}  // namespace korvo::tests
