// Ids of the dialog templates of the property pages and of their controls.
// Control ids repeat between templates, so each carries its page's prefix.
#pragma once

// Templates.
#define IDD_KELGUI_GENERAL1 1000
#define IDD_KELGUI_LAYER1 1001
#define IDD_KELGUI_DETAIL 1002
#define IDD_KELGUI_GENERAL2 1003
#define IDD_KELGUI_SGENERAL1 2000
#define IDD_KELGUI_SDETAIL 2002
#define IDD_KELGUI_SGENERAL2 2003  // named by a page that is never shown; no template

// General page of types A and C.
#define IDC_G1_FINISH 1001
#define IDC_G1_W 1002
#define IDC_G1_W1 1003
#define IDC_G1_W2 1004
#define IDC_G1_H 1005
#define IDC_G1_L 1006
#define IDC_G1_L1 1007
#define IDC_G1_LWIN 1008
#define IDC_G1_DIFFER 1017
#define IDC_G1_MIRROR 1018
#define IDC_G1_SCREEN 1025
#define IDC_G1_PICTURE 1026

// General page of types E.
#define IDC_G2_FINISH 1010
#define IDC_G2_DIFFER 1011
#define IDC_G2_W 1012
#define IDC_G2_W1 1013
#define IDC_G2_H 1014
#define IDC_G2_H1 1015
#define IDC_G2_L1 1016
#define IDC_G2_L2 1017
#define IDC_G2_H2 1018
#define IDC_G2_SCREEN 1019
#define IDC_G2_MIRROR 1020
#define IDC_G2_PICTURE 1026
#define IDC_G2_LABEL_W1 1029
#define IDC_G2_LABEL_H 1030
#define IDC_G2_LABEL_H1 1031
#define IDC_G2_LABEL_H2 1032
#define IDC_G2_LABEL_L1 1033
#define IDC_G2_LABEL_L2 1034

// Detail page of types A, C and E.
#define IDC_DT_D 1009
#define IDC_DT_N 1016
#define IDC_DT_G 1018
#define IDC_DT_C 1019
#define IDC_DT_T1 1020
#define IDC_DT_T2 1021
#define IDC_DT_T3 1022
#define IDC_DT_T4 1023
#define IDC_DT_T5 1024
#define IDC_DT_LABEL_T5 1025
#define IDC_DT_PICTURE 1027

// Layer page of both sheets.
#define IDC_LY_FITTING 1009
#define IDC_LY_FRAME2 1010
#define IDC_LY_FRAME1 1011
#define IDC_LY_SELECT 1013
#define IDC_LY_TARGET 1014
#define IDC_LY_ADD 1015
#define IDC_LY_DELETE 1016

// General page of types F, G and H.
#define IDC_SG1_FINISH 2001
#define IDC_SG1_H1 2003
#define IDC_SG1_D1 2004
#define IDC_SG1_H 2005
#define IDC_SG1_L 2006
#define IDC_SG1_LWIN 2008
#define IDC_SG1_MIRROR 2018
#define IDC_SG1_SCREEN 2025
#define IDC_SG1_D2 2035
#define IDC_SG1_W1 2036
#define IDC_SG1_W2 2037
#define IDC_SG1_D 2038
#define IDC_SG1_PICTURE 2039

// The unshown second general page of types F, G and H: the E page's ids plus 1000.
#define IDC_SG2_FINISH 2010
#define IDC_SG2_DIFFER 2011
#define IDC_SG2_W 2012
#define IDC_SG2_W1 2013
#define IDC_SG2_H 2014
#define IDC_SG2_H1 2015
#define IDC_SG2_L1 2016
#define IDC_SG2_L2 2017
#define IDC_SG2_H2 2018
#define IDC_SG2_SCREEN 2019
#define IDC_SG2_MIRROR 2020
#define IDC_SG2_PICTURE 2039
#define IDC_SG2_LABEL_W1 2029
#define IDC_SG2_LABEL_H 2030
#define IDC_SG2_LABEL_H1 2031
#define IDC_SG2_LABEL_H2 2032
#define IDC_SG2_LABEL_L1 2033
#define IDC_SG2_LABEL_L2 2034

// Detail page of types F, G and H.
#define IDC_SD_L1 2007
#define IDC_SD_L2 2008
#define IDC_SD_L3 2009
#define IDC_SD_L4 2010
#define IDC_SD_L5 2011
#define IDC_SD_L6 2012
#define IDC_SD_N1 2016
#define IDC_SD_N2 2017
#define IDC_SD_G 2018
#define IDC_SD_T1 2020
#define IDC_SD_T2 2021
#define IDC_SD_T3 2022
#define IDC_SD_T4 2023
#define IDC_SD_T5 2024
#define IDC_SD_LABEL_T5 2025
#define IDC_SD_T6 2026
#define IDC_SD_LABEL_T6 2028
#define IDC_SD_PICTURE 2036
