// The GUIDs of the service layer's interfaces that have no GUID given elsewhere: fixed here once, since a client
// and its server must agree on them.
#pragma once

namespace korvo::guids {

inline constexpr char IResultatDroitsInsuffisant[] = "{5B1E0C7A-3F24-4D8B-9A61-2E7C4F90B3D5}";
inline constexpr char IServiceArchivage[] = "{9C2F6A41-7E05-4B3D-8D12-6A0F3E9B4C71}";
inline constexpr char IServiceSauvegarde[] = "{3E8D1B52-A4C9-4F60-B7E3-1D5A9C2F8E04}";
inline constexpr char IServiceRapportDImport[] = "{C41A7E93-2B6D-4E85-9F30-7B8E1D4A6C29}";
inline constexpr char IServiceSourceImportAuto[] = "{6F0B3D28-95E1-4A7C-8B46-D2E9A0C5F713}";
inline constexpr char IServiceFichierParametreUtilisateur[] = "{A7D5E190-4C38-4B2F-A6E9-0F3B8D71C5E6}";
inline constexpr char IServiceParametresConfiguration[] = "{05A27593-8929-418A-976E-76CD704FA87C}";
inline constexpr char IServiceParametresIndispoParDefaut[] = "{24B0DB43-84A3-4B07-839E-7EB2833270DA}";
inline constexpr char IServiceParametresNotation[] = "{B043EA6A-D240-49A0-8F2C-0CE71659EC94}";
inline constexpr char IServiceParametresPropriete[] = "{9BEA8A8B-00E4-4A0B-AED3-5FF43B0E6F04}";
inline constexpr char IServiceParametresStatutProfesseur[] = "{C760E75D-FD4A-480F-85E0-A9A36795A9D5}";
inline constexpr char INotifCacheOccupationRessources[] = "{1F5C8598-ED09-4AA0-A104-9C91CB5329FF}";
inline constexpr char INotifieurModificationTraduction[] = "{6D2A9F47-1B83-4E5C-A0D6-93C7E14F82B5}";
// The services a resource's creation and deletion call that have no GUID given elsewhere, and the class service.
inline constexpr char IServiceRessourceCursus[] = "{7A3E91C4-5D20-4B68-9E17-C2F40B8D6A35}";
inline constexpr char IServiceTD[] = "{B52D07E8-1F94-4A3C-8D6B-73E0A9C41F28}";
inline constexpr char IServiceSalle[] = "{4E8C2A19-B7D3-4F05-A16E-9D25C8F03B47}";
inline constexpr char IServiceProgramme[] = "{D0F63B52-8A17-4C9E-B245-1E7A3D96C08F}";
inline constexpr char IServiceSMSEnvoye[] = "{63A1C8E5-0B4F-4D27-93E8-A5D21F70B6C4}";
inline constexpr char IServiceSMSEnvoyeCP[] = "{A92E4C17-6B3D-4F80-95C1-2D7E8B04F3A6}";
inline constexpr char IServiceSMSType[] = "{4D91B6E2-7A03-4C5F-B8E1-0F62C9A37D54}";
inline constexpr char IServiceSMSTypeCP[] = "{E7305A1C-92D4-4B6E-A1F8-53C0D7B2E916}";
inline constexpr char IServiceClasse[] = "{F19B4D63-2C8E-47A5-B03D-86E5A1C74F92}";
inline constexpr char IServiceRelationEleveResponsable[] = "{C315059D-3256-41A5-BFD0-56D8BF205C0C}";
inline constexpr char IServiceResponsable[] = "{99004C18-4E28-4E31-9EB8-953F1437C1FF}";
// The profession and province services.
inline constexpr char IServiceProfession[] = "{59F77DF7-518A-4EFC-88E7-AEA3AB2EA2EA}";
inline constexpr char IServiceProvince[] = "{02536BBC-F381-4ADF-A6E4-AA0531E5EA83}";
// The grading-service service.
inline constexpr char IServiceServiceNotation[] = "{9E6A3C51-D28F-4B07-A1E4-6C7B50F29D83}";
// The entity services of situations, sub-families and course typologies.
inline constexpr char IServiceSituation[] = "{01FE940F-AD3C-4A42-B879-1DA5D226ED99}";
inline constexpr char IServiceSousFamille[] = "{A5DC6F14-A829-47F4-BE98-76A4E46B8FEC}";
inline constexpr char IServiceTypologieCours[] = "{1CB11A72-3D4F-4254-BFA7-CCE9BC30A364}";
// The signature service's two levels.
inline constexpr char IServiceSignature[] = "{A8BD93B6-EC24-4E6A-B8A6-F41C84F3F7BD}";
inline constexpr char IServiceSignatureCP[] = "{7D3302D2-743E-4F98-B0D7-FDF59A6C17DF}";
// The site service.
inline constexpr char IServiceSite[] = "{3F6CA407-DEDD-4490-9A59-A9A7B5FDD981}";
// The internship service.
inline constexpr char IServiceStage[] = "{E605486A-D8B9-4B8B-AC52-BDD647C671A6}";
// The teacher-status service.
inline constexpr char IServiceStatutProfesseur[] = "{7CD7E34F-ED1A-4076-891E-17DF112FDED9}";
// The test-only service of the served test base that answers a digest of its tables and parameter blocks.
inline constexpr char IServiceEmpreinteBase[] = "{E2B94F07-6A1D-4C53-9E8B-35F0C7D2A418}";

}  // namespace korvo::guids
