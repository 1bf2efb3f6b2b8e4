# Draws the tool pictures into the function strip P_FSI.svg and each kind's option strip P_OSTk.svg,
# a cell for every slot that LIBFSI.MEN offers. Run after editing the table.
import os
HERE = os.path.dirname(os.path.abspath(__file__))
INK = '#22303c'; ACC = '#2f7ed8'; RED = '#c8372d'
def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32" '
            'fill="none" stroke="%s" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">\n%s\n</svg>\n' % (INK, body))
def L(x1,y1,x2,y2,c=None,w=None): return '<line x1="%g" y1="%g" x2="%g" y2="%g"%s%s/>'%(x1,y1,x2,y2,' stroke="%s"'%c if c else '',' stroke-width="%g"'%w if w else '')
def P(d,c=None,f=None): return '<path d="%s"%s%s/>'%(d,' stroke="%s"'%c if c else '',' fill="%s"'%f if f else '')
def C(x,y,r,c=None,f=None): return '<circle cx="%g" cy="%g" r="%g"%s%s/>'%(x,y,r,' stroke="%s"'%c if c else '',' fill="%s"'%f if f else '')
def R(x,y,w,h,c=None,f=None): return '<rect x="%g" y="%g" width="%g" height="%g"%s%s/>'%(x,y,w,h,' stroke="%s"'%c if c else '',' fill="%s"'%f if f else '')
def T(x,y,s,size=12,c=INK): return '<text x="%g" y="%g" font-family="sans-serif" font-size="%g" font-weight="bold" fill="%s" stroke="none" text-anchor="middle">%s</text>'%(x,y,size,c,s)
def marker(x,y,c=ACC): return P('M%g %gl6 -4v8z'%(x,y),c,c)
cross = lambda x,y,s=5,c=INK: L(x-s,y,x+s,y,c)+L(x,y-s,x,y+s,c)
I = {}
# functions
I['f_ref'] = C(16,16,7)+cross(16,16,12)+C(16,16,2,ACC,ACC)
I['f_add'] = L(16,5,16,27,ACC,3)+L(5,16,27,16,ACC,3)
I['f_copy'] = R(5,5,14,14)+R(13,13,14,14,ACC)
I['f_move'] = L(16,4,16,28)+L(4,16,28,16)+P('M12 8l4-4 4 4M12 24l4 4 4-4M8 12l-4 4 4 4M24 12l4 4-4 4')
I['f_change'] = P('M6 26l2-7 14-14 5 5-14 14z')+L(19,8,24,13)+L(6,26,11,25,ACC)
I['f_delete'] = L(7,7,25,25,RED,3)+L(25,7,7,25,RED,3)
I['f_attr'] = L(5,9,27,9)+L(5,16,27,16)+L(5,23,27,23)+C(11,9,2.5,ACC,'#fff')+C(21,16,2.5,ACC,'#fff')+C(14,23,2.5,ACC,'#fff')
I['f_renumber'] = T(9,14,'1',11)+T(23,14,'2',11)+T(16,28,'3',11)+P('M12 10h6',ACC)
I['f_text'] = P('M7 7h18M16 7v19M12 26h8')
I['f_hole'] = C(16,16,11)+C(16,16,5,ACC)+L(16,2,16,8,ACC)+L(16,24,16,30,ACC)
I['f_entryattr'] = L(3,16,14,16)+C(16,16,2,INK,INK)+R(19,10,10,12,ACC)+L(22,14,26,14,ACC)+L(22,18,26,18,ACC)
I['f_padstacks'] = P('M16 5l11 5-11 5-11-5z')+P('M5 16l11 5 11-5',ACC)+P('M5 22l11 5 11-5')
I['f_save'] = P('M6 5h16l4 4v18H6z')+R(10,5,10,7)+R(10,17,12,10,ACC)
I['cancel'] = C(16,16,11,RED)+L(11,11,21,21,RED)+L(21,11,11,21,RED)
# reference point options
I['rp_first'] = marker(10,16)+T(23,21,'1',14)
I['rp_second'] = marker(10,16)+T(23,21,'2',14)
I['rp_third'] = marker(10,16)+T(23,21,'3',14)
I['rp_clear'] = marker(6,12)+L(17,19,27,29,RED,2.5)+L(27,19,17,29,RED,2.5)
def dots(): return ''.join(C(x,y,1,INK,INK) for x in (6,16,26) for y in (6,16,26))
I['rp_grid'] = dots()+cross(16,16,6,ACC)
I['rp_entry'] = L(3,16,12,16)+C(16,16,4)+cross(16,16,7,ACC)
I['rp_click'] = P('M9 5l0 18 5-5 4 9 3-1-4-9 7 0z')
I['rp_corner'] = R(9,9,18,18)+C(9,27,3,ACC,ACC)
I['rp_centre'] = R(6,6,20,20)+cross(16,16,4,ACC)
# add options
I['ad_line'] = L(6,26,26,6)+C(6,26,2,ACC,ACC)+C(26,6,2,ACC,ACC)
I['ad_rect'] = R(6,9,20,14)
I['ad_circle'] = C(16,16,10)
I['ad_arc'] = P('M6 24A12 12 0 0 1 26 12')+C(16,24,1.5,ACC,ACC)
I['ad_triangle'] = P('M16 6l11 20H5z')
I['ad_entry'] = L(3,16,13,16)+C(17,16,4,ACC)+L(24,10,24,22)
I['ad_pad'] = R(9,9,14,14,INK,'#cfe0f5')+C(16,16,3)
I['ad_textblock'] = L(6,8,26,8)+L(6,14,22,14)+L(6,20,26,20)+L(6,26,18,26)
I['ad_hrf'] = C(16,16,10)+C(16,16,5)+L(16,6,16,11,'#fff',3)+L(16,21,16,26,'#fff',3)+L(6,16,11,16,'#fff',3)+L(21,16,26,16,'#fff',3)
I['ad_numeric'] = R(4,9,24,14)+T(16,20.5,'1.0',9)
I['ad_filled'] = R(7,7,18,18,INK,ACC)
# copy options
I['cp_linear'] = R(4,12,7,7)+R(13,12,7,7)+R(22,12,7,7,ACC)
I['cp_circular'] = C(16,16,10,ACC)+R(13,3,6,6,INK,'#fff')+R(23,13,6,6,INK,'#fff')+R(13,23,6,6,INK,'#fff')+R(3,13,6,6,INK,'#fff')
# move options
I['mv_turn90'] = P('M8 22V10h12')+P('M16 6l4 4-4 4',ACC)+T(20,28,'90',9)
I['mv_rotate'] = P('M25 16a9 9 0 1 1-3-6.7')+P('M23 4v6h-6',ACC)
I['mv_textsize'] = T(12,24,'A',18)+P('M22 26l6-6M24 20h4v4',ACC)
I['mv_takesize'] = T(10,22,'A',14)+T(24,22,'A',14,ACC)+P('M14 26h8')
I['mv_block'] = R(5,5,22,22)+'<rect x="5" y="5" width="22" height="22" stroke-dasharray="3 3" stroke="%s"/>'%ACC
I['mv_blockentries'] = '<rect x="5" y="5" width="22" height="22" stroke-dasharray="3 3"/>'+C(11,16,2.5,ACC,ACC)+C(21,16,2.5,ACC,ACC)
I['mv_scale'] = R(5,15,12,12)+R(5,5,22,22,ACC)+L(17,15,25,7)
I['mv_mirrorx'] = L(16,4,16,28,ACC)+P('M12 9L5 16l7 7zM20 9l7 7-7 7z')
I['mv_mirrory'] = L(4,16,28,16,ACC)+P('M9 12L16 5l7 7zM9 20l7 7 7-7z')
# change options
I['ch_radius'] = C(16,16,11)+L(16,16,26,10,ACC)+C(16,16,1.5,INK,INK)
I['ch_arcend'] = P('M6 24A12 12 0 0 1 26 12')+C(26,12,3,ACC,ACC)
I['ch_properties'] = R(5,4,22,24)+L(9,10,23,10)+L(9,16,23,16)+L(9,22,17,22,ACC)
# delete options
I['dl_items'] = R(5,5,10,10)+C(22,22,5)+L(19,7,27,15,RED)+L(27,7,19,15,RED)
I['dl_entries'] = L(3,12,11,12)+C(14,12,3)+L(17,19,27,29,RED,2.5)+L(27,19,17,29,RED,2.5)
I['dl_box'] = '<rect x="4" y="4" width="18" height="18" stroke-dasharray="3 3"/>'+L(19,19,28,28,RED,2.5)+L(28,19,19,28,RED,2.5)
I['dl_boxentries'] = '<rect x="4" y="4" width="18" height="18" stroke-dasharray="3 3"/>'+C(13,13,2.5,ACC,ACC)+L(19,19,28,28,RED,2.5)+L(28,19,19,28,RED,2.5)
# attribute options
I['at_width'] = L(5,8,27,8,INK,1)+L(5,15,27,15,INK,2.5)+L(5,24,27,24,ACC,5)
I['at_gap'] = R(10,10,12,12,INK,ACC)+'<rect x="5" y="5" width="22" height="22" stroke-dasharray="2 3"/>'
I['at_colour'] = C(11,12,6,INK,'#d84a3a')+C(21,12,6,INK,'#3aa05a')+C(16,21,6,INK,ACC)
I['at_side'] = R(5,6,22,8,INK,ACC)+R(5,18,22,8,INK,'#e0a030')+P('M27 14v4',INK)
I['at_layer'] = P('M16 6l11 5-11 5-11-5z',INK,ACC)+P('M5 17l11 5 11-5')
I['at_style'] = '<line x1="5" y1="9" x2="27" y2="9" stroke-dasharray="5 3"/><line x1="5" y1="16" x2="27" y2="16" stroke-dasharray="1 3"/>'+L(5,23,27,23,ACC)
I['at_textsize'] = T(9,24,'a',12)+T(22,25,'A',20,ACC)
# function 10 options
I['ea_show'] = P('M3 16s5-8 13-8 13 8 13 8-5 8-13 8-13-8-13-8z')+C(16,16,3,ACC,ACC)
I['ea_hide'] = P('M3 16s5-8 13-8 13 8 13 8-5 8-13 8-13-8-13-8z')+L(5,27,27,5,RED)
I['ps_choose'] = P('M16 5l11 5-11 5-11-5z')+P('M5 16l11 5 11-5')+P('M20 24l3 3 6-7',ACC)
I['ps_create'] = P('M16 5l11 5-11 5-11-5z')+P('M5 16l11 5 11-5')+L(25,20,25,30,ACC)+L(20,25,30,25,ACC)

F = {0:'f_ref',1:'f_add',2:'f_copy',3:'f_move',4:'f_change',5:'f_delete',6:'f_attr',7:'f_renumber',8:'f_text',9:'f_hole'}
F10 = {2:'f_entryattr',3:'f_padstacks',4:'f_save'}
O = {0:{0:'rp_first',1:'rp_second',2:'rp_third',3:'rp_clear',4:'rp_grid',5:'rp_entry',6:'rp_click',7:'rp_corner',8:'rp_centre'},
     1:{0:'ad_line',1:'ad_rect',2:'ad_circle',3:'ad_arc',4:'ad_triangle',5:'ad_entry',6:'ad_textblock',7:'ad_numeric',8:'ad_filled'},
     2:{0:'cp_linear',1:'cp_circular'},
     3:{0:'mv_turn90',1:'mv_rotate',2:'mv_textsize',3:'mv_takesize',4:'mv_block',5:'mv_blockentries',6:'mv_scale',7:'mv_mirrorx',8:'mv_mirrory'},
     4:{0:'ch_radius',1:'ch_arcend',7:'ch_properties'},
     5:{0:'dl_items',1:'dl_entries',4:'dl_box',5:'dl_boxentries'},
     6:{0:'at_width',1:'at_gap',2:'at_colour',3:'at_layer',4:'at_style',5:'at_textsize'}}
men = open(os.path.join(HERE, '..', '..', 'editor', 'LIBFSI.MEN')).read().splitlines()
out = HERE
for f in os.listdir(out):
    if f.endswith('.svg'): os.remove(os.path.join(out,f))
used=set()
strips = {}  # file name -> {cell: concept}
def put(strip, cell, concept):
    strips.setdefault(strip, {})[cell] = concept; used.add(concept)
for line in men:
    p=line.split(',')
    if p[0]=='FSIKEY':
        k,f=int(p[1]),int(p[2])
        put('P_FSI.svg', 11*(k-1)+f, F10[k] if f==10 else F[f])
    if p[0]=='OSTKEY':
        k,f,o=int(p[1]),int(p[2]),int(p[3])
        if o==10: c='cancel'
        elif f==10: c={2:{0:'ea_show',1:'ea_hide'},3:{0:'ps_choose',1:'ps_create'}}[k][o]
        elif (f,o)==(1,6) and k==4: c='ad_hrf'
        elif (f,o)==(1,5) and k==3: c='ad_pad'
        elif (f,o)==(6,2) and k!=2: c='at_side'
        else: c=O[f][o]
        put('P_OST%d.svg'%k, 11*f+o, c)
# A strip is one row of 32-unit cells; the function strip has 11 cells for each of kinds 1 to 4 and
# each option strip 11 for each of functions 0 to 10. A cell left out stays empty.
CELLS = {'P_FSI.svg': 44}
for name, cells in strips.items():
    count = CELLS.get(name, 121)
    body = '\n'.join('<g id="cell-%d" transform="translate(%d 0)">%s</g>' % (n, 32*n, I[c]) for n, c in sorted(cells.items()))
    open(os.path.join(out, name), 'w').write(
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="32" viewBox="0 0 %d 32" fill="none" '
        'stroke="%s" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">\n%s\n</svg>\n' % (32*count, 32*count, INK, body))
print(len(strips), 'strips; unused concepts:', set(I)-used)
